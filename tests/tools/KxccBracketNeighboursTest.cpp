// The forms beside the bracket mistakes that are now one message each compile without a word and
// run on every variant: a group at a statement's start and around a condition, a switch's or a
// for's first operand, a subscript and a call's argument; a call's list whose ")" stands alone
// on a later line; nested initialiser lists; "} else {" and "} while"; an old-style header's
// declarations before its body; character constants of a "," and a ")" in a call's list; a
// waitfordone's call with its ")" before its ";". Beside the dimensions closed by a bracket of
// another kind and the literals left open whose character is a closer: dimensions that hold
// groups, sizeof, subscripts and strings with brackets in them, and character constants and
// strings of every closer, in calls, subscripts and statements.
#include "KxccSupport.h"

#include <string>

namespace {

using namespace kxcc_test;

constexpr const char *kBracketNeighbours =
    "int buf[4];\n"
    "const long d[2] = { 1, 2 };\n"
    "const int grid[2][2] = { { 1, 2 }, { 3, 4 } };\n"
    "int f(int v) { return v + 1; }\n"
    "int two(int a, int b) { return a * 100 + b; }\n"
    "int twice(int a)\n"
    "{\n"
    "    return a * 2;\n"
    "}\n"
    "int old(a)\n"
    "int a;\n"
    "{\n"
    "    return a + 7;\n"
    "}\n"
    "cofunc int cf(int a, long b)\n"
    "{\n"
    "    return a + (b > 1L);\n"
    "}\n"
    "int main()\n"
    "{\n"
    "    int k, p, q, r, s, x;\n"
    "    p = 3;\n"
    "    (p) = p + 1;\n"
    "    k = f((p));\n"
    "    buf[(1)] = f(k) + two(1,\n"
    "                         2\n"
    "    );\n"
    "    q = 2;\n"
    "    switch ((q)) {\n"
    "    case 2: q = 7; break;\n"
    "    default: q = 0;\n"
    "    }\n"
    "    s = 0;\n"
    "    for ((k) = 0; k < 4; k++) {\n"
    "        s = s + k;\n"
    "    }\n"
    "    if ((p > 1) && (q > 1)) {\n"
    "        s = s + 100;\n"
    "    } else {\n"
    "        s = 0;\n"
    "    }\n"
    "    do {\n"
    "        s = s + 1;\n"
    "    } while ((s < 3));\n"
    "    r = f(',') + f(')') + two(1, ',');\n"
    "    x = 0;\n"
    "    for (;;) {\n"
    "        costate {\n"
    "            waitfordone { x = cf(1, 2L); }\n"
    "        }\n"
    "        if (x)\n"
    "            break;\n"
    "    }\n"
    "    printf(\"%d %d %ld %d %d %d %d %d %d %d\\n\", k, buf[1], d[0] + d[1], grid[1][0], q, s,\n"
    "           twice(3), old(1), r, x);\n"
    "    return 0;\n"
    "}\n"
;

constexpr const char *kDimensionAndLiteralNeighbours =
    "int buf[(2 + 2)];\n"
    "char tag[sizeof(\"a[)\")];\n"
    "int f(int v) { return v + 1; }\n"
    "int g(char *s) { return s[0] + s[1]; }\n"
    "int sum(int a[2 * (1 + 1)], int n)\n"
    "{\n"
    "    return a[0] + a[n - 1];\n"
    "}\n"
    "int main()\n"
    "{\n"
    "    int m[sizeof(buf) / sizeof(buf[0])], k, r;\n"
    "    char c, d;\n"
    "    for (k = 0; k < 4; k++)\n"
    "        m[k] = k + 1;\n"
    "    c = ']';\n"
    "    d = '}';\n"
    "    r = f(']') + f('}') + f(')') + g(\"])\") + g(\"};\");\n"
    "    buf[']' - 93] = sum(m, 4);\n"
    "    printf(\"%d %d %d %d %c%c\\n\", (int)sizeof(tag), (int)sizeof(m), buf[0], r, c, d);\n"
    "    return 0;\n"
    "}\n";

class KxccBracketNeighbours : public Folder,
                              public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(KxccBracketNeighbours, CompileCleanAndRun)
{
    expect_program_prints(dir, GetParam(), "brackets", kBracketNeighbours,
                          "4 108 3 3 7 107 6 8 231 2\n");
    expect_program_prints(dir, GetParam(), "dimensions", kDimensionAndLiteralNeighbours,
                          "4 8 5 580 ]}\n");
}

INSTANTIATE_TEST_SUITE_P(All, KxccBracketNeighbours, ::testing::ValuesIn(kProcessorVariants),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
