// The one-line "asm" statement inside a function: it assembles the rest of its own line, and the
// C statements on the lines after it are C again. Each program is compiled by kxcc for the Vireon
// 2000, the 3000 and the Z180, with debug code and without, and run on the simulator.
#include "KxccSupport.h"

#include <string>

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

INSTANTIATE_TEST_SUITE_P(All, InlineAsmStatement, ::testing::ValuesIn(kProcessorVariants),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
