// What the refusals of a write into a structure among the constants, of a number with letters
// after its suffix and of a wide or unknown escape leave alone compiles without a word and runs:
// reads of array members of constant structures (indexed, through their address, nested, of an
// element of a constant array of structures, through a pointer member), writes into the same
// shapes of structures in RAM (directly, through an element, through a pointer, a nested
// member), a pointer member of a constant structure written through, the number suffixes U, L,
// UL, LU and F (on integers and on floating numbers), hexadecimal digits up to F, the octal and
// letter escapes C knows, and a one-line asm inside a C line of assembly.
#include "KxccSupport.h"

#include <string>

namespace {

using namespace kxcc_test;

constexpr const char *kNeighbours =
    "struct T { int b[2]; };\n"
    "struct S { int x; int a[3]; struct T in; int *p; };\n"
    "union V { long n; const int ca[2]; };\n"
    "int gi[2];\n"
    "const struct S ct = { 1, { 2, 3, 4 }, { { 5, 6 } }, gi };\n"
    "const struct S cts[2] = { { 1, { 2, 3, 4 }, { { 5, 6 } }, gi },\n"
    "                          { 7, { 8, 9, 10 }, { { 11, 12 } }, gi } };\n"
    "const union V cu = { 0x00080007L };\n"
    "struct S ws, wss[2];\n"
    "struct S *pw;\n"
    "union V wu;\n"
    "long l1, l2, l3;\n"
    "unsigned u1;\n"
    "float f1, f2, f3;\n"
    "char c1, c2, c3, c4;\n"
    "int hits;\n"
    "int main()\n"
    "{\n"
    "    int i, r;\n"
    "    i = 1;\n"
    "    r = ct.a[i] + *ct.a + *(ct.a + 2) + ct.in.b[1] + cts[i].a[2] + cts[i].x +\n"
    "        cts->a[0] + (cts + 1)->in.b[0] + cu.ca[1];\n"
    "    ct.p[1] = 40;\n"
    "    *ct.p = 30;\n"
    "    ws.a[i] = 5;\n"
    "    ws.a[2]++;\n"
    "    *ws.a = 3;\n"
    "    ws.in.b[1] = 6;\n"
    "    wss[i].a[0] = 7;\n"
    "    wss[i].x = 8;\n"
    "    pw = &ws;\n"
    "    pw->a[2] += 10;\n"
    "    pw->in.b[0] = 9;\n"
    "    wu.n = 0x00030002L;\n"
    "    printf(\"%d %d %d %d %d %d %d %d %d %d %d\\n\", r, gi[0], gi[1], ws.a[0], ws.a[1],\n"
    "           ws.a[2], ws.in.b[0], ws.in.b[1], wss[1].a[0], wss[1].x, wu.ca[0] + wu.ca[1]);\n"
    "    l1 = 70000L; l2 = 5LU; l3 = 0x1FL; u1 = 12u;\n"
    "    f1 = 2.0; f2 = .5; f3 = 1e2 + 3F;\n"
    "    printf(\"%ld %ld %ld %u %d %d %d %d\\n\", l1, l2, l3, u1, f1 == 2.0, f2 == 0.5,\n"
    "           f3 == 103.0, 0x1F);\n"
    "    c1 = '\\77'; c2 = '\\n'; c3 = '\\x41'; c4 = '\\377';\n"
    "    printf(\"%d %d %d %d %s\\n\", c1, c2, c3, (unsigned char)c4, \"a\\tb\\\\c\");\n"
    "#asm\n"
    "    c asm nop\n"
    "    c hits = hits + 1;\n"
    "#endasm\n"
    "    asm c asm nop\n"
    "    printf(\"%d\\n\", hits);\n"
    "    return 0;\n"
    "}\n";

// r: 3 + 2 + 4 + 6 + 10 + 7 + 2 + 11 + 8 = 53.
constexpr const char *kPrinted = "53 30 40 3 5 11 9 6 7 8 5\n"
                                 "70000 5 31 12 1 1 1 31\n"
                                 "63 10 65 255 a\tb\\c\n"
                                 "1\n";

class KxccReadOnlyMemberNeighbours : public Folder,
                                     public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(KxccReadOnlyMemberNeighbours, CompileCleanAndRun)
{
    expect_program_prints(dir, GetParam(), "neighbours", kNeighbours, kPrinted);
}

INSTANTIATE_TEST_SUITE_P(All, KxccReadOnlyMemberNeighbours,
                         ::testing::ValuesIn(kProcessorVariants),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
