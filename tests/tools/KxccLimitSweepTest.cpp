// Programs that grow step by step across the end of a memory space, on every processor: root code
// (one function's body), constants (tables), root data (globals), xmem code (one xmem function)
// and a frame (a function's automatics). Below the limit each program runs and prints what the
// host model computes; above it each is refused with the space's message, status 1, no image,
// and the files an earlier compile left beside the source stay as they were. The sizes tried:
// the last one that fits, found by bisection, a few on each side of it, and sizes whose real
// size passes 64 KB, where an address that wraps would make the space look nearly empty.
#include "KxccSupport.h"

#include <functional>

namespace {

using namespace kxcc_test;

const char *const kRootCode = "Out of root code space, try moving code to XMEM.";
const char *const kConstants = "Out of constant data space.";
const char *const kVariables = "Out of variable data space.";
const char *const kXmemCode = "Out of xmem code space, use a larger ROM/RAM.";
const char *const kFrame = "Local variables of a block are too large; together they cannot exceed 32767 bytes.";
// A frame past the stack compiles, with this warning: what it computes is the program's risk.
const char *const kPastTheStack = "bytes of automatics and arguments, more than the";

std::string hex_line(uint32_t v)
{
    char text[16];
    std::snprintf(text, sizeof text, "%lx\n", static_cast<unsigned long>(v));
    return text;
}

// Sizes cut into pieces of at most `piece` (tables and arrays stay below the dimension limit).
std::vector<int> pieces(int n, int piece)
{
    std::vector<int> out;
    for (; n > 0; n -= piece)
        out.push_back(std::min(n, piece));
    return out;
}

const char *const kPrintAndEnd = "    printf(\"%lx\\n\", s);\n    return 0;\n}\n";

// Root code: main holds n statements "s = s * 3 + 1;".
std::string root_code(int n)
{
    std::string text = "unsigned long s;\nint main()\n{\n    s = 0;\n";
    for (int i = 0; i < n; ++i)
        text += "    s = s * 3 + 1;\n";
    return text + kPrintAndEnd;
}

// Xmem code: the same statements in one xmem function main calls.
std::string xmem_code(int n)
{
    std::string text = "unsigned long s;\nxmem void grow()\n{\n";
    for (int i = 0; i < n; ++i)
        text += "    s = s * 3 + 1;\n";
    return text + "}\nint main()\n{\n    s = 0;\n    grow();\n" + kPrintAndEnd;
}

std::string tripled(int n)
{
    uint32_t s = 0;
    for (int i = 0; i < n; ++i)
        s = s * 3 + 1;
    return hex_line(s);
}

// Constants: n unsigned ints in tables of 1000, all of them mixed into s.
unsigned constant_at(int i) { return (static_cast<unsigned>(i) * 7 + 3) & 0xFFFF; }

std::string constants(int n)
{
    std::string tables, loops;
    int at = 0, k = 0;
    for (int count : pieces(n, 1000)) {
        const std::string name = "t" + std::to_string(k++);
        tables += "const unsigned int " + name + "[" + std::to_string(count) + "] = {";
        for (int i = 0; i < count; ++i)
            tables += (i ? "," : "") + std::to_string(constant_at(at++));
        tables += "};\n";
        loops += "    for (i = 0; i < " + std::to_string(count) + "; ++i)\n        s = s * 3 + " +
                 name + "[i];\n";
    }
    return tables + "unsigned long s;\nint main()\n{\n    int i;\n    s = 0;\n" + loops + kPrintAndEnd;
}

std::string constants_sum(int n)
{
    uint32_t s = 0;
    for (int i = 0; i < n; ++i)
        s = s * 3 + constant_at(i);
    return hex_line(s);
}

// Root data: n bytes of global arrays of at most 1000; the first and last byte of each set and
// mixed into s.
std::string root_data(int n)
{
    std::string globals, sets, mixes;
    int k = 0;
    for (int count : pieces(n, 1000)) {
        const std::string g = "g" + std::to_string(k), last = std::to_string(count - 1);
        globals += "unsigned char " + g + "[" + std::to_string(count) + "];\n";
        sets += "    " + g + "[0] = " + std::to_string((k * 3 + 1) & 0xFF) + "; " + g + "[" + last +
                "] = " + std::to_string((k * 5 + 2) & 0xFF) + ";\n";
        mixes += "    s = s * 3 + " + g + "[0] + " + g + "[" + last + "];\n";
        ++k;
    }
    return globals + "unsigned long s;\nint main()\n{\n    s = 0;\n" + sets + mixes + kPrintAndEnd;
}

std::string root_data_sum(int n)
{
    uint32_t s = 0;
    const std::vector<int> counts = pieces(n, 1000);
    for (size_t k = 0; k < counts.size(); ++k) {
        const uint32_t first = (k * 3 + 1) & 0xFF, last = (k * 5 + 2) & 0xFF;
        s = s * 3 + (counts[k] == 1 ? 2 * last : first + last);  // one byte: set twice
    }
    return hex_line(s);
}

// A frame: n bytes of automatics in arrays of at most 8000, every byte set and mixed into s.
std::string frame(int n)
{
    std::string decls, fills;
    int k = 0;
    for (int count : pieces(n, 8000)) {
        const std::string a = "a" + std::to_string(k++), c = std::to_string(count);
        decls += "    char " + a + "[" + c + "];\n";
        fills += "    for (i = 0; i < " + c + "; ++i)\n        " + a + "[i] = i * 7 + k;\n" +
                 "    for (i = 0; i < " + c + "; ++i)\n        s = s * 3 + " + a + "[i];\n";
    }
    return "unsigned long s;\nvoid fill(int k)\n{\n" + decls + "    int i;\n" + fills +
           "}\nint main()\n{\n    s = 0;\n    fill(1);\n" + kPrintAndEnd;
}

std::string frame_sum(int n)
{
    uint32_t s = 0;
    for (int count : pieces(n, 8000))
        for (int i = 0; i < count; ++i)
            s = s * 3 + static_cast<uint8_t>(i * 7 + 1);
    return hex_line(s);
}

struct Space {
    const char *name;
    std::function<std::string(int)> source;
    std::function<std::string(int)> prints;  // the host model
    const char *message;                     // on the 2000 and the 3000
    const char *z180_message;                // the Z180 keeps some spaces elsewhere
    int low;                                 // fits on every processor
    int high;                                // too large everywhere
    bool every_variant;                      // also without debug code
    // Sizes tried between the limit and `high`: in the 64 KB logical spaces `high` passes 64 KB
    // of real size, and a wrapped address could look small anywhere up to it.
    int far_sizes;
};
void PrintTo(const Space &s, std::ostream *os) { *os << s.name; }

const Space kSpaces[] = {
    {"rootcode", root_code, tripled, kRootCode, kRootCode, 20, 1900, true, 7},
    {"constants", constants, constants_sum, kConstants, kRootCode, 100, 40000, true, 7},
    {"rootdata", root_data, root_data_sum, kVariables, kVariables, 100, 70000, false, 7},
    // The xmem pages lie in the 1 MB physical space: the sweep stays near their end (each
    // program there is some 500 KB of code).
    {"xmemcode", xmem_code, tripled, kXmemCode, kXmemCode, 7000, 12500, false, 0},
    {"frame", frame, frame_sum, kFrame, kFrame, 100, 70000, false, 7},
};

class LimitSweep : public Folder,
                   public ::testing::WithParamInterface<std::tuple<Space, ProcessorVariant>> {
protected:
    // Compiles the program of size n. A program that compiles must print what the model says;
    // one that does not gets the space's message only, leaves status 1 and changes none of the
    // files an earlier compile left. Whether it fitted.
    bool fits(int n)
    {
        const auto &[space, variant] = GetParam();
        SCOPED_TRACE(std::string(space.name) + " of size " + std::to_string(n));
        const fs::path source = dir / "prog.c";
        const char *const left[] = {"prog.bin", "prog.hex", "prog.map"};
        for (const char *name : left)
            write_file(dir / name, std::string("left by an earlier compile: ") + name);
        write_file(source, space.source(n));
        const ToolRun cc = run(dir, tool("kxcc"), std::string(variant.kxcc) + " '" + source.string() + "'");
        if (cc.status == 0) {
            if (cc.err.find(kPastTheStack) != std::string::npos)
                return true;  // warned: the frame runs over what lies below the stack
            const ToolRun program = run(dir, tool("kxrun"), std::string("--console ") + variant.kxrun +
                                                                " '" + (dir / "prog.bin").string() + "'");
            EXPECT_EQ(program.status, 0) << program.err;
            EXPECT_EQ(program.out, space.prints(n)) << program.err;
            return true;
        }
        EXPECT_EQ(cc.status, 1) << cc.err;
        const bool z180 = std::string(variant.kxcc).find("z180") != std::string::npos;
        const std::string message = z180 ? space.z180_message : space.message;
        EXPECT_NE(cc.err.find(message), std::string::npos) << cc.err;
        for (const char *name : left)
            EXPECT_EQ(read_file(dir / name), std::string("left by an earlier compile: ") + name);
        return false;
    }
};

TEST_P(LimitSweep, FitsAndRunsRightOrGetsTheLimitsMessage)
{
    const auto &[space, variant] = GetParam();
    if (!space.every_variant && std::string(variant.kxcc).find("--nodebug") != std::string::npos)
        GTEST_SKIP() << "the space is laid out alike without debug code";
    ASSERT_TRUE(fits(space.low));
    ASSERT_FALSE(fits(space.high));
    int last_fit = space.low, first_refused = space.high;
    while (first_refused - last_fit > 1) {
        const int mid = last_fit + (first_refused - last_fit) / 2;
        (fits(mid) ? last_fit : first_refused) = mid;
    }
    // Around the limit the answer must not change back, nor anywhere up to past 64 KB.
    for (int n = last_fit - 2; n < last_fit; ++n)
        EXPECT_TRUE(fits(n)) << n;
    for (int n = first_refused + 1; n <= first_refused + 2; ++n)
        EXPECT_FALSE(fits(n)) << n;
    for (int step = 1; step <= space.far_sizes; ++step) {
        const int n = first_refused + (space.high - first_refused) * step / (space.far_sizes + 1);
        if (n > first_refused + 2) {
            EXPECT_FALSE(fits(n)) << n;
        }
    }
}
INSTANTIATE_TEST_SUITE_P(All, LimitSweep,
                         ::testing::Combine(::testing::ValuesIn(kSpaces),
                                            ::testing::ValuesIn(kProcessorVariants)),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param).name) + "_" +
                                    std::get<1>(i.param).name;
                         });

// With separate instruction and data spaces the Vireon 3000 lays the root segment out anew:
// code and constants each take it whole, the xmem code starts past the constants' physical
// memory. Every space still fits up to its limit and refuses one byte more.
const ProcessorVariant kSeparateSpaces[] = {
    {"v3000_separate", "--cpu 3000 --separate-id", "--cpu 3000"},
};
INSTANTIATE_TEST_SUITE_P(SeparateSpaces, LimitSweep,
                         ::testing::Combine(::testing::ValuesIn(kSpaces),
                                            ::testing::ValuesIn(kSeparateSpaces)),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param).name) + "_" +
                                    std::get<1>(i.param).name;
                         });

// A main of about 70 KB (its size modulo 64 KB would look small): the root code's message on
// every processor, with and without debug code, and nothing beside it changed.
class BigFunction : public Folder, public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(BigFunction, IsRefusedWithTheRootCodesMessage)
{
    const fs::path source = dir / "big-function.c";
    fs::copy_file(fs::path(KX_TEST_DATA) / "limits" / "big-function.c", source);
    write_file(dir / "big-function.bin", "an earlier image");
    const ToolRun cc = run(dir, tool("kxcc"), std::string(GetParam().kxcc) + " '" + source.string() + "'");
    EXPECT_EQ(cc.status, 1) << cc.err;
    EXPECT_NE(cc.err.find("error big-function.c:"), std::string::npos) << cc.err;
    EXPECT_NE(cc.err.find(kRootCode), std::string::npos) << cc.err;
    EXPECT_EQ(read_file(dir / "big-function.bin"), "an earlier image");
    EXPECT_FALSE(fs::exists(dir / "big-function.hex"));
    EXPECT_FALSE(fs::exists(dir / "big-function.map"));
}
INSTANTIATE_TEST_SUITE_P(All, BigFunction, ::testing::ValuesIn(kProcessorVariants),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
