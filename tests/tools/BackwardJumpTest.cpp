// A loop's closing conditional jump goes back to the loop's top whatever its distance: a
// do-while (with and without debug code) and a for statement (whose condition, without debug
// code, is copied behind the body) over bodies of every length around the reach of a relative
// jump, for each truth test the code generator puts in front of the jump (int, char, long and
// float values, and a comparison that leaves its answer in the flags), in root and in xmem
// code. The body is padded by an assembly line of zero bytes (nops), one byte more from one
// function to the next, so the distance from the jump back to the top passes -126 to -131
// before and after each test's bytes. Every loop runs three times and counts its runs in its own
// variable; a jump that goes elsewhere never ends, runs into other code or counts wrong.
#include "KxccSupport.h"

#include <ostream>
#include <string>

namespace {

using namespace kxcc_test;

// `%` in a text stands for the loop's own counter.
struct Shape {
    const char *name;
    const char *type;  // the counter's
    const char *start, *step, *condition;
};

const Shape kShapes[] = {
    {"int", "int", "% = 3", "% = % - 1", "%"},
    {"char", "unsigned char", "% = 3", "% = % - 1", "%"},
    {"long", "long", "% = 3L", "% = % - 1L", "%"},
    {"float", "float", "% = 3.0", "% = % - 1.0", "%"},
    {"compare", "int", "% = 0", "% = % + 1", "% < 3"},
};

constexpr int kFirstPad = 80;
constexpr int kPads = 36;

std::string padding(int bytes)
{
    std::string line = "#asm\n    db 0";
    for (int k = 1; k < bytes; ++k)
        line += ",0";
    return line + "\n#endasm\n";
}

std::string with_counter(const char *text, const std::string &counter)
{
    std::string out;
    for (const char *c = text; *c; ++c)
        out += *c == '%' ? counter : std::string(1, *c);
    return out;
}

// Each loop counts its runs in a variable of its own, which main prints: a jump that lands in
// another loop's body (past padding that would run through like nops) counts there instead.
std::string program(int *loops)
{
    std::string globals, text, calls, prints;
    int count = 0;
    for (const Shape &s : kShapes) {
        for (int pad = kFirstPad; pad < kFirstPad + kPads; ++pad) {
            // Root code holds the int loops; xmem all of them.
            for (const bool xmem : {false, true}) {
                if (!xmem && std::string(s.name) != "int")
                    continue;
                const std::string prefix = xmem ? "xmem void " : "void ";
                for (const bool do_while : {true, false}) {
                    const std::string k = std::to_string(count++);
                    const std::string v = "v" + k, n = "n" + k;
                    globals += std::string(s.type) + " " + v + ";\nint " + n + ";\n";
                    text += prefix + "loop" + k + "(void)\n{\n";
                    if (do_while)
                        text += "    " + with_counter(s.start, v) + ";\n    do {\n" + padding(pad) +
                                "        " + with_counter(s.step, v) + ";\n        " + n + " = " +
                                n + " + 1;\n    } while (" + with_counter(s.condition, v) + ");\n";
                    else
                        text += "    for (" + with_counter(s.start, v) + "; " +
                                with_counter(s.condition, v) + "; " + with_counter(s.step, v) +
                                ") {\n" + padding(pad) + "        " + n + " = " + n + " + 1;\n    }\n";
                    text += "}\n\n";
                    calls += "    loop" + k + "();\n";
                    prints += "    printf(\"%d\", " + n + ");\n";
                }
            }
        }
    }
    *loops = count;
    return globals + "\n" + text + "int main(void)\n{\n" + calls + prints +
           "    printf(\"\\n\");\n    return 0;\n}\n";
}

class BackwardJump : public Folder, public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(BackwardJump, EveryLoopClosesOnItsTopWhateverTheDistance)
{
    int loops = 0;
    const fs::path source = dir / "loops.c", image = dir / "loops.bin";
    write_file(source, program(&loops));
    const ToolRun cc = run(dir, tool("kxcc"), std::string(GetParam().kxcc) + " --list -o '" +
                                                  image.string() + "' '" + source.string() + "'");
    ASSERT_EQ(cc.status, 0) << cc.err;
    // The sweep passes the reach of a relative jump: both forms close some loop.
    const std::string listing = read_file(fs::path(image).replace_extension(".lst"));
    EXPECT_NE(listing.find("jr     nz"), std::string::npos);
    EXPECT_NE(listing.find("jp     nz"), std::string::npos);
    const ToolRun result = run(dir, tool("kxrun"), std::string("--console ") + GetParam().kxrun +
                                                       " '" + image.string() + "'");
    // Every loop ran three times, and no other loop's code counted.
    EXPECT_EQ(result.out, std::string(static_cast<std::size_t>(loops), '3') + "\n") << result.err;
    EXPECT_EQ(result.status, 0) << result.err;
}

INSTANTIATE_TEST_SUITE_P(All, BackwardJump, ::testing::ValuesIn(kProcessorVariants),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
