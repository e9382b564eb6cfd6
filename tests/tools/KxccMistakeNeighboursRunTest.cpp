// The forms beside the mistakes that are now one message each compile without a word and run on
// every variant: a construct's body that begins with a group closed by ")" (a "(" closed by "}"
// on its line is the body's "{"); character constants beside numbers and in a call's list (an
// apostrophe after a number's digit is a digit separator only with a digit behind it); assembly
// lines continued by a backslash, a ";" comment and a C line that end in one, and an "#endasm"
// line that ends in one (the statement after it is kept, not joined to it); declarations of
// inner blocks the language accepts (static, const static, typedef, extern, auto and register
// without a value, a cofunction's block), a top-level C line's block that declares, and an
// initialised local of an inner block under "#class static".
#include "KxccSupport.h"

#include <string>

namespace {

using namespace kxcc_test;

constexpr const char *kBodiesNumbersAndContinuedLines =
    "int g, h;\n"
    "int f(int v) { return v + 1; }\n"
    "int two(int a, int b) { return a * 100 + b; }\n"
    "int main()\n"
    "{\n"
    "    int p, k, r;\n"
    "    char c;\n"
    "    p = 1;\n"
    "    k = 0;\n"
    "    if (p) (p)++;\n"
    "    while (k < 2) (k)++;\n"
    "    if (k) (void)f(k);\n"
    "    for (r = 0; r < 2; r++) (g) += two(1, '0');\n"
    "    do (g)--; while (g > 300);\n"
    "    if (p > 5) (p = 0); else (p = p * 3);\n"
    "    c = '1';\n"
    "    r = (c == '1') + two(2,'\\'') + 0x1F + '9' - 10;\n"
    "#asm\n"
    "    ld hl, 5 ; a comment that ends in a backslash \\\n"
    "    ld (h), hl\n"
    "#endasm\n"
    "#asm\n"
    "    c h = h + \\\n"
    "      10;\n"
    "#endasm\n"
    "#asm\n"
    "    ld hl, (h) \\\n"
    "\n"
    "    ld (g), hl\n"
    "#endasm \\\n"
    "    g = g + 1;\n"
    "    printf(\"%d %d %d %d %d\\n\", p, k, r, g, h);\n"
    "    return 0;\n"
    "}\n";

constexpr const char *kInnerBlockDeclarations =
    "int g;\n"
    "#asm\n"
    "c { typedef int TT; static int once; once = 1; }\n"
    "#endasm\n"
    "cofunc int cf(int a)\n"
    "{\n"
    "    if (a) {\n"
    "        int k;\n"
    "        k = a * 2;\n"
    "        yield;\n"
    "        return k;\n"
    "    }\n"
    "    return 0;\n"
    "}\n"
    "int main()\n"
    "{\n"
    "    int n, x;\n"
    "    n = 3;\n"
    "    if (n > 1) {\n"
    "        static int s = 4;\n"
    "        static const int c = 5;\n"
    "        const static char t[] = \"ab\";\n"
    "        typedef int T;\n"
    "        extern int g;\n"
    "        T k;\n"
    "        k = 6;\n"
    "        n += s + c + k + t[1];\n"
    "    }\n"
    "    {\n"
    "        auto int a;\n"
    "        register int b;\n"
    "        a = 1;\n"
    "        b = 2;\n"
    "        n += a + b;\n"
    "    }\n"
    "    x = 0;\n"
    "    for (;;) {\n"
    "        costate {\n"
    "            waitfordone { x = cf(7); }\n"
    "        }\n"
    "        if (x)\n"
    "            break;\n"
    "    }\n"
    "    printf(\"%d %d\\n\", n, x);\n"
    "    return 0;\n"
    "}\n";

constexpr const char *kInitialisedLocalUnderClassStatic =
    "#class static\n"
    "int main()\n"
    "{\n"
    "    int n;\n"
    "    n = 3;\n"
    "    if (n > 1) {\n"
    "        int k = 4;\n"
    "        const int c = 5;\n"
    "        n += k + c;\n"
    "    }\n"
    "    printf(\"%d\\n\", n);\n"
    "    return 0;\n"
    "}\n";

class KxccMistakeNeighbours : public Folder,
                              public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(KxccMistakeNeighbours, CompileAndRun)
{
    expect_program_prints(dir, GetParam(), "bodies", kBodiesNumbersAndContinuedLines,
                          "6 2 318 16 15\n");
    expect_program_prints(dir, GetParam(), "blocks", kInnerBlockDeclarations, "119 14\n");
    expect_program_prints(dir, GetParam(), "class_static", kInitialisedLocalUnderClassStatic,
                          "12\n");
}

INSTANTIATE_TEST_SUITE_P(All, KxccMistakeNeighbours, ::testing::ValuesIn(kProcessorVariants),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
