// Jumps in the stretch of xmem code between the window's 4 KB mark and the next statement. The
// code moves on to the next page only at a statement, so a statement that starts just below
// the mark runs on past it with the page it was entered with; a jump written there must be
// judged from that page, whatever page the bytes behind the mark are named by once the code
// has moved on. An assembly line pads each function up to an offset just below the mark
// ("align" to the offset itself), and the offsets are swept so that the jump of a goto, of a
// goto from inside a loop and of a goto back to a label at the mark falls before, on and behind
// the mark with and without debug code. Each program runs on every processor variant.
#include "KxccSupport.h"

#include <string>

namespace {

using namespace kxcc_test;

// Every function returns its own number (`K`) on top: a jump that lands in a neighbour of the
// same shape (its code stands at the same offset one page on) gives that neighbour's number.
struct Shape {
    const char *name;
    const char *body;  // `ALIGN` stands for the padding line, `v` is the argument
    long (*expected)(long v);
};

const Shape kShapes[] = {
    // A goto over a statement to a label the next page holds.
    {"ahead",
     "    s = v;\nALIGN    goto out;\n    s = -1;\nout:\n    return s + 1 + K;\n",
     [](long v) { return v + 1; }},
    // A goto out of a loop, its condition in front of it.
    {"out_of_loop",
     "    int k;\n    s = v;\n    for (k = 0; k < 5; k++) {\nALIGN        if (k == 3) goto done;\n"
     "        s = s + k;\n    }\n    s = -1;\ndone:\n    return s + K;\n",
     [](long v) { return v + 3; }},
    // A goto back to a label at the mark, from code on the next page.
    {"back",
     "    int k;\n    k = 0;\n    s = v;\nALIGN again:\n    s = s + 10;\n    k = k + 1;\n"
     "    if (k < 3) goto again;\n    return s + k + K;\n",
     [](long v) { return v + 33; }},
};

// The offsets just below the mark that the padding reaches.
constexpr int kFirstOffset = 0xEFE8;
constexpr int kLastOffset = 0xEFFF;

std::string program(std::string *expected)
{
    std::string text = "long s;\n", calls;
    int count = 0;
    for (const Shape &shape : kShapes) {
        for (int offset = kFirstOffset; offset <= kLastOffset; ++offset) {
            const std::string name = std::string(shape.name) + std::to_string(count++);
            std::string body = shape.body;
            const std::string pad = "#asm\n    align " + std::to_string(offset) + "\n#endasm\n";
            body.replace(body.find("ALIGN"), 5, pad);
            body.replace(body.find(" K;"), 3, " " + std::to_string(count * 1000) + "L;");
            text += "xmem long " + name + "(int v)\n{\n" + body + "}\n\n";
            const long v = 100 + count;
            calls += "    printf(\"%ld \", " + name + "(" + std::to_string(v) + "));\n";
            *expected += std::to_string(shape.expected(v) + count * 1000) + " ";
        }
    }
    *expected += "\n";
    return text + "int main(void)\n{\n" + calls + "    printf(\"\\n\");\n    return 0;\n}\n";
}

class PageEndJump : public Folder, public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(PageEndJump, RunsWithThePageItsCodeWasEnteredWith)
{
    std::string expected;
    const std::string source = program(&expected);
    const ToolRun result = compile_and_run_program(dir, "pageend", source, GetParam());
    EXPECT_EQ(result.out, expected) << first_difference(result.out, expected) << result.err;
}

INSTANTIATE_TEST_SUITE_P(All, PageEndJump, ::testing::ValuesIn(kRunVariants),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
