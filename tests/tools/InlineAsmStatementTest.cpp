// The one-line "asm" statement inside a function: it assembles the rest of its own line, and the
// C statements on the lines after it are C again; a C line as that statement; the C lines of a
// top-level "#asm" block. Each program is compiled by kxcc for the Vireon
// 2000, the 3000 and the Z180, with debug code and without, and run on the simulator.
#include "KxccSupport.h"

#include <string>
#include <tuple>

namespace {

using namespace kxcc_test;

class InlineAsmStatement : public Folder,
                           public ::testing::WithParamInterface<ProcessorVariant> {};

// A value loaded by one line, stored by the next into a global C reads, and a C statement
// between them that must still be compiled as C; the lines after the last "asm" are C too.
TEST_P(InlineAsmStatement, AssemblesItsOneLineAndTheCAfterItStaysC)
{
    const std::string source = "int g;\n"
                               "int h;\n"
                               "int loaded(void)\n"
                               "{\n"
                               "    int k;\n"
                               "    asm ld hl, 5\n"
                               "    asm ld (g), hl\n"
                               "    k = g * 3;\n"
                               "    asm ld hl, 1234\n"
                               "    asm ld (h), hl\n"
                               "    h = h + k;\n"
                               "    return h;\n"
                               "}\n"
                               "int main()\n"
                               "{\n"
                               "    int r;\n"
                               "    r = loaded();\n"
                               "    printf(\"%d %d %d\\n\", g, h, r);\n"
                               "    return 0;\n"
                               "}\n";
    expect_program_prints(dir, GetParam(), "inline", source, "5 1249 1249\n");
}

// The options a block takes stand first on the line ("nodebug"); the first other word begins
// the instruction. Several statements of one line ("$") are assembled, and none of the next.
TEST_P(InlineAsmStatement, ReadsItsOptionsUpToTheFirstOtherWord)
{
    const std::string source = "int g;\n"
                               "int main()\n"
                               "{\n"
                               "    g = 1;\n"
                               "    asm nodebug ld hl, 40 $ inc hl $ inc hl\n"
                               "    asm ld (g), hl\n"
                               "    g = g + 100;\n"
                               "    printf(\"%d\\n\", g);\n"
                               "    return 0;\n"
                               "}\n";
    expect_program_prints(dir, GetParam(), "options", source, "142\n");
}

// The strings and character constants of a C line are read with their escapes: a quote escaped
// before a brace ends no string, and the brace in it closes nothing; a real "}" after the line
// is still the one mistake (the row of the mistake table).
TEST_P(InlineAsmStatement, ReadsTheEscapesOfItsCLine)
{
    const std::string source = "char *m, *n, *o;\n"
                               "char c, d;\n"
                               "int main()\n"
                               "{\n"
                               "    asm c m = \"\\\"}\";\n"
                               "    asm c c = '\\\"'; n = \"}\";\n"
                               "    asm c d = '\\''; o = \"\\\\\";\n"
                               "    if (c) { asm c n = \"{\\\"\";\n"
                               "    }\n"
                               "    printf(\"%s %c %s %c %s\\n\", m, c, n, d, o);\n"
                               "    return 0;\n"
                               "}\n";
    expect_program_prints(dir, GetParam(), "escapes", source, "\"} \" {\" ' \\\n");
}

// A C line after "$" is read as the C line at the start is: with its escapes in a one-line "asm"
// (a "}" in a string closes nothing), its ";" C's in a block (no assembly comment), and its
// escaped quote ends no string in either. The instructions before it are assembled.
TEST_P(InlineAsmStatement, ReadsACLineAfterADollarAsOneAtTheStart)
{
    const std::string source = "char *m, *n;\n"
                               "char c;\n"
                               "int g;\n"
                               "int main()\n"
                               "{\n"
                               "    asm nop $ c m = \"\\\"}\";\n"
                               "    asm ld hl, 7 $ ld (g), hl $ c c = '}'; n = \"a;\\\"{\";\n"
                               "    if (g) { asm nop $ nop $ c g = g + 1;\n"
                               "    }\n"
                               "#asm\n"
                               "    ld hl, (g) $ inc hl $ ld (g), hl $ c g = g * 10; c = c + 1;\n"
                               "    nop $ c if (g > 50) { g = g + 1; }\n"
                               "#endasm\n"
                               "    printf(\"%s %c %s %d\\n\", m, c, n, g);\n"
                               "    return 0;\n"
                               "}\n";
    expect_program_prints(dir, GetParam(), "dollar", source, "\"} ~ a;\"{ 91\n");
}

INSTANTIATE_TEST_SUITE_P(All, InlineAsmStatement, ::testing::ValuesIn(kProcessorVariants),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- a C line as the one-line statement ("asm c ...") -------------------------------------------

// The one-line form compiles its C line as a block's "c" line does, as one statement, in the
// function it stands in (its automatics and parameters, a call, a condition, a loop, a block, a
// return); the C after it is read from the source again, not from the line it captured.
struct CLineCase {
    const char *name;
    const char *body;  // the statements of "int f(int p)" before "return g;", k = p + 1 first
    const char *printed;
};
void PrintTo(const CLineCase &c, std::ostream *os) { *os << c.name; }

const CLineCase kCLines[] = {
    {"Assignment", "    asm c g = 1;\n    g = g + k;\n", "5"},
    {"Automatics", "    asm c g = k * p + 1;\n    k = 0;\n", "13"},
    {"Call", "    asm c g = twice(k) + twice(p);\n", "14"},
    {"Condition", "    asm c if (k > p) g = 10; else g = 20;\n    g++;\n", "11"},
    {"Loop", "    asm c for (i = 0; i < k; ++i) g += i;\n", "6"},
    {"Block", "    asm c { g = k; g = g * 3; }\n", "12"},
    {"InsideBraces", "    if (k) {\n        asm c g = 9;\n    }\n    g--;\n", "8"},
    {"Consecutive", "    asm c g = k;\n    asm c g = g + p;\n    asm ld hl, 2\n    g += 1;\n", "8"},
    {"Return", "    asm c return 42;\n", "42"},
    {"ReturnUnderACondition", "    asm c if (p == 3) return 7;\n    g = 1;\n", "7"},
    {"CommentBeside", "    asm c g = p; /* kept as C */\n    g = g + 1;\n", "4"},
};

class InlineAsmCLine : public Folder,
                       public ::testing::WithParamInterface<std::tuple<CLineCase, ProcessorVariant>> {
};

TEST_P(InlineAsmCLine, CompilesItsCLineAsTheBlockFormDoes)
{
    const CLineCase &c = std::get<0>(GetParam());
    const std::string source = std::string("int g;\n"
                                           "int twice(int v) { return v + v; }\n"
                                           "int f(int p)\n"
                                           "{\n"
                                           "    int k, i;\n"
                                           "    k = p + 1;\n"
                                           "    g = 0;\n") +
                               c.body +
                               "    return g;\n"
                               "}\n"
                               "int main()\n"
                               "{\n"
                               "    printf(\"%d\\n\", f(3));\n"
                               "    return 0;\n"
                               "}\n";
    expect_program_prints(dir, std::get<1>(GetParam()), c.name, source,
                          std::string(c.printed) + "\n");
}

INSTANTIATE_TEST_SUITE_P(All, InlineAsmCLine,
                         ::testing::Combine(::testing::ValuesIn(kCLines),
                                            ::testing::ValuesIn(kProcessorVariants)),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param).name) + "_" +
                                    std::get<1>(i.param).name;
                         });

// ---- C lines of a top-level "#asm" block -------------------------------------------------------

// A "c" line of a block outside any function is one C statement compiled where the block stands,
// in root code or (with "xmem") in xmem code: an assignment from a call, a condition, a loop and a
// block, run when C calls the block's label.
class TopLevelCLines : public Folder,
                       public ::testing::WithParamInterface<std::tuple<bool, ProcessorVariant>> {};

TEST_P(TopLevelCLines, CompileWhereTheBlockStands)
{
    const bool xmem = std::get<0>(GetParam());
    const std::string source =
        std::string("#if TARGETCPU == Z180\n#define LRET ret\n#else\n#define LRET lret\n#endif\n"
                    "int r1, r2, r3, r4;\n"
                    "int f(int a) { return a * 3; }\n") +
        (xmem ? "#asm xmem\n" : "#asm\n") +
        "sets::\n"
        "    c r1 = f(4) + 1;\n"
        "    c if (r1 > 10) r2 = r1 - 10; else r2 = -1;\n"
        "    c for (r3 = 0; r3 < 5; ++r3) r4 += r3;\n"
        "    ld hl, 100\n"
        "    c { r4 += 100; while (r2 < 8) r2 += 2; }\n" +
        (xmem ? "    LRET\n" : "    ret\n") +
        "#endasm\n"
        "void sets(void);\n"
        "int main()\n"
        "{\n"
        "    sets();\n"
        "    printf(\"%d %d %d %d\\n\", r1, r2, r3, r4);\n"
        "    return 0;\n"
        "}\n";
    expect_program_prints(dir, std::get<1>(GetParam()), xmem ? "xmem" : "root", source,
                          "13 9 5 110\n");
}

INSTANTIATE_TEST_SUITE_P(All, TopLevelCLines,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::ValuesIn(kProcessorVariants)),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param) ? "Xmem_" : "Root_") +
                                    std::get<1>(i.param).name;
                         });

}  // namespace
