// Programs that ran wrong or were refused, each compiled by kxcc and run by kxrun --console on
// the Vireon 2000, the 3000 and the Z180, with and without debug code; each must print what the
// host computes for the same expressions with the target's types (int16_t for int, uint16_t for
// unsigned, int32_t for long, uint32_t for unsigned long, uint8_t for unsigned char, float).
//
// - A computed 32-bit left operand (long, unsigned long, float) waits in registers while the
//   right operand is compiled: it survives a right operand that increments a 32-bit object through
//   a pointer or an automatic, an index that increments through a pointer, an int multiplied by
//   a small constant and an int divided by a power of two.
// - "a && (c ? x : <comparison>)" is 0 or 1, whichever branch was taken.
// - A float's postfix ++/-- stored into an automatic or an element at a computed index, and a
//   comparison multiplied by a folded constant whose value is thrown away, compile and run.
// - A long or a float pushed while a call on the right runs and then compared with a pointer
//   is narrowed where it lies: no half of it stays on the stack.
#include "KxccSupport.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace kxcc_test;

uint32_t bits_of(float f)
{
    uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

struct Case {
    const char *name;
    std::string source;
    std::string expected;
};

// Chars meeting char constants (and each other) promote to int: 0 - 1 is -1, 255 + 1 is 256,
// as the host's uint8_t gives them. Only a step stored back into a char (an increment, a
// compound assignment) drops the carry. Each row is one expression, written once: the macro
// makes both the program's text and the host's value from it, and the rows run in order on
// both, so the side effects of one row are seen by the next.
Case char_constant_case()
{
    uint8_t c = 0, z = 0, f = 255, h = 200, a[2] = {0, 255};
    uint8_t *p = &c;
    int16_t k = 0;
    int32_t l = 0;
    struct Row {
        const char *text;
        long long value;
    };
#define ROW(e) Row{#e, static_cast<int16_t>(e)}
    const Row rows[] = {
        ROW(z - (unsigned char)1),
        ROW(z - (unsigned char)3),
        ROW(z - (unsigned char)4),
        ROW(f + (unsigned char)1),
        ROW(f + (unsigned char)3),
        ROW((unsigned char)2 + f),
        ROW(z - f),
        ROW(a[1] + (unsigned char)1),
        ROW(*p - (unsigned char)2),
        ROW(f ? z - (unsigned char)1 : 5L),
        ROW((l = z - (unsigned char)1, l < 0)),
        ROW((l = f + (unsigned char)1, l == 256)),
        ROW(z - (unsigned char)1 < 0),
        ROW((z - (unsigned char)1) >> 1),
        ROW((z - (unsigned char)1) / (unsigned char)2),
        ROW(h * (unsigned char)2),
        ROW(h * (unsigned char)3),
        ROW(h << (unsigned char)1),
        ROW(h << (unsigned char)2),
        ROW((c = 0, c--, c)),
        ROW((c = 255, c++, c)),
        ROW((c = 0, k = c--, k)),
        ROW(c),
        ROW((c = 255, k = c++, k)),
        ROW(c),
        ROW((c = 0, k = --c, k)),
        ROW((c = 255, k = ++c, k)),
        ROW((c = 0, c -= (unsigned char)1, c)),
        ROW((c = 254, c += (unsigned char)3, c)),
        ROW((c = 1, k = (c -= (unsigned char)3), k)),
        ROW((c = 0, *p -= (unsigned char)1, c)),
        ROW((a[0] = 255, a[0] += (unsigned char)1, a[0])),
        ROW((c = 0, c - (unsigned char)1)),
    };
#undef ROW
    std::string source = "unsigned char c, z, f, h, a[2], *p;\nint k, r;\nlong l;\n"
                         "int main(void)\n{\n    z = 0; f = 255; h = 200; a[1] = 255; p = &c;\n";
    std::vector<long long> values;
    for (const Row &row : rows) {
        source += "    r = " + std::string(row.text) + "; printf(\"%d \", r);\n";
        values.push_back(row.value);
    }
    source += "    printf(\"\\n\");\n    return 0;\n}\n";
    std::string expected = value_line(values);
    expected.insert(expected.size() - 1, " ");
    return {"char_constant_promotes", source, expected};
}

std::vector<Case> cases()
{
    std::vector<Case> out{char_constant_case()};

    {  // ++/-- of a 32-bit object through a pointer, and of automatics, on the right
        int32_t gl = 2, gm = 5;
        const int32_t a = (gm - 1) * (gl++);
        gl = 2;
        const int32_t b = (gm - 1) - (++gl);
        float gf = 2.0f, gg = 5.0f;
        const float c = (gg - 1.0f) * (gf++);
        int32_t ll = 10, lgl = 5;
        float lf = 10.0f;
        uint8_t lc = 3;
        uint32_t lul = 10;
        const int32_t d = (lgl + 1) + (ll--);
        const int32_t e = static_cast<int32_t>(float(lgl + 1) + (lf++));
        const int32_t f = static_cast<int32_t>(uint32_t(lgl + 1) * ((++lc) + lul));
        out.push_back({"incdec32", R"(
long gl, gm, r, *gpl;
float gf, gg, fr, *gpf;
void t(void)
{
    long ll; float lf; unsigned char lc; unsigned long lul;
    ll = 10L; lf = 10.0; gl = 5L; lc = 3; lul = 10UL;
    r = (gl + 1L) + (ll--);  printf("%ld ", r);
    r = (gl + 1L) + (lf++);  printf("%ld ", r);
    r = (gl + 1L) * ((++lc) + lul); printf("%ld\n", r);
}
int main(void)
{
    gpl = &gl; gpf = &gf;
    gm = 5L; gl = 2L; r = (gm - 1L) * ((*gpl)++); printf("%ld ", r);
    gm = 5L; gl = 2L; r = (gm - 1L) - (++(*gpl)); printf("%ld ", r);
    gg = 5.0; gf = 2.0; fr = (gg - 1.0) * ((*gpf)++); printf("%ld ", (long)fr);
    t();
    return 0;
}
)",
                       value_line({a, b, static_cast<long long>(c), d, e, f})});
    }
    {  // an index holding ++/-- through a pointer
        const uint32_t acc = 0x10000, gu = 1;
        const int32_t sa[2] = {0, 0x1000};
        const int16_t gai[2] = {0, 0x1000};
        int16_t gi = 5;
        const uint32_t a = (acc + gu) + uint32_t(sa[(gi--) & 1]);
        gi = 5;
        const uint32_t b = (acc + gu) + uint32_t(int32_t(gai[(gi++) & 1]));
        gi = 5;
        const uint32_t c = (acc + gu) + uint32_t(sa[(--gi) & 1]);
        gi = 5;
        const uint32_t d = (acc + gu) + uint32_t(sa[(gi--) & 1]);
        out.push_back({"index_incdec", R"(
unsigned long acc, gu, r;
long sa[2]; int gai[2];
int gi, *gpi;
int main(void)
{
    sa[1] = 0x1000L; gai[1] = 0x1000; gpi = &gi; acc = 0x10000UL; gu = 1UL;
    gi = 5; r = (acc + gu) + sa[((*gpi)--) & 1];   printf("%08lx ", r);
    gi = 5; r = (acc + gu) + gai[((*gpi)++) & 1];  printf("%08lx ", r);
    gi = 5; r = (acc + gu) + sa[(--(*gpi)) & 1];   printf("%08lx ", r);
    gi = 5; r = (acc + gu) + sa[(gi--) & 1];       printf("%08lx\n", r);
    return 0;
}
)",
                       value_line({a, b, c, d}, "%08llx")});
    }
    {  // an int times a small constant, an int divided by a power of two
        const int32_t a = 100;
        const int16_t i = 2;
        std::vector<long long> mul;
        for (int k : {2, 3, 4, 5, 6, 7, 10, 100})
            mul.push_back((a + 1) + int16_t(i * k));
        mul.push_back((a * 2) + int16_t(3 * i));
        mul.push_back((a + 1) - int16_t(i * 5));
        const int32_t gl = 0x4BC80000;
        int16_t gi = 800;
        std::vector<long long> div = {(gl + 1) + gi / 8, (gl + 1) - gi / 4, (gl + 1) + gi / 2,
                                      (gl + 1) + gi / 3, (gl + 1) + (-gi) / 16};
        gi = 800;
        const int32_t assigned = (gl + 1) + (gi /= 2);
        div.push_back(assigned);
        std::string expected = value_line(mul);
        expected += value_line(div, "%08llx");
        out.push_back({"int_times_constant", R"(
long a, r, gl; int i, gi;
int main(void)
{
    a = 100L; i = 2;
    printf("%ld ", (a + 1L) + (i * 2));
    printf("%ld ", (a + 1L) + (i * 3));
    printf("%ld ", (a + 1L) + (i * 4));
    printf("%ld ", (a + 1L) + (i * 5));
    printf("%ld ", (a + 1L) + (i * 6));
    printf("%ld ", (a + 1L) + (i * 7));
    printf("%ld ", (a + 1L) + (i * 10));
    printf("%ld ", (a + 1L) + (i * 100));
    printf("%ld ", (a * 2L) + (3 * i));
    printf("%ld\n", (a + 1L) - (i * 5));
    gl = 0x4BC80000L; gi = 800;
    printf("%08lx ", (gl + 1L) + (gi / 8));
    printf("%08lx ", (gl + 1L) - (gi / 4));
    printf("%08lx ", (gl + 1L) + (gi / 2));
    printf("%08lx ", (gl + 1L) + (gi / 3));
    printf("%08lx ", (gl + 1L) + ((-gi) / 16));
    r = (gl + 1L) + (gi /= 2); printf("%08lx\n", r);
    return 0;
}
)",
                       expected});
    }
    {  // "&&" over a "?:" with a comparison in one branch
        const uint8_t gc1 = 60;
        const int16_t gi1 = 0, gi = 5;
        const int32_t gl = 3;
        const uint16_t gu = 5;
        // C's "a && b" and "a || b" on the values each branch gives.
        auto truth = [](long long v) { return v != 0; };
        const int16_t a = truth(gi) && truth(gi ? int(gc1) : int(!gi1));
        const int16_t b = 119 - a;
        const int32_t c = truth(gi) && truth(gu ? gl : int32_t(gl >= 236));
        const int16_t d = truth(gi) && truth(gi ? int(gc1) : int(gi1));
        const int32_t e = truth(gi) && truth(gu ? 0 : int32_t(gl >= 236));
        const int16_t f = truth(gi1) || truth(gi1 ? int(gc1) : int(gi > 2));
        out.push_back({"andand_conditional", R"(
unsigned char gc1; int gi1, gi, r; long gl, lr; unsigned gu;
int main(void)
{
    gc1 = 60; gi1 = 0; gi = 5; gl = 3L; gu = 5U;
    r = (gi && (gi ? gc1 : (!gi1)));          printf("%d ", r);
    r = 119 - (gi && (gi ? gc1 : (!gi1)));    printf("%d ", r);
    lr = (gi && (gu ? gl : (gl >= 236)));     printf("%ld ", lr);
    r = (gi && (gi ? gc1 : gi1));             printf("%d ", r);
    gl = 0L; lr = (gi && (gu ? gl : (gl >= 236))); printf("%ld ", lr);
    r = (gi1 || (gi1 ? gc1 : (gi > 2)));     printf("%d\n", r);
    return 0;
}
)",
                       value_line({a, b, c, d, e, f})});
    }
    {  // a float's postfix ++/-- into an automatic and an indexed element; a thrown-away product
        float gf0 = 1.5f;
        const float r = gf0--;
        const int16_t element = static_cast<int16_t>(gf0++);
        const float r2 = gf0++;
        char text[64];
        std::snprintf(text, sizeof text, "%08lx %d %08lx %d\n", (unsigned long)bits_of(r), element,
                      (unsigned long)bits_of(r2), 5);
        out.push_back({"float_postfix_store", R"(
float gf0;
int gai[4];
unsigned long gul0; long gl, r5;
void t(void)
{
    float r;
    int li;
    gf0 = 1.5; li = 1;
    r = gf0--;
    gai[li] = gf0++;
    printf("%08lx %d ", *(unsigned long *)&r, gai[1]);
    r = gf0++;
    printf("%08lx ", *(unsigned long *)&r);
}
int main(void)
{
    t();
    gul0 = 1UL; gl = 1L;
    r5 = (((gul0 == gl) * (-206.5 || 1)), 5L);
    (gul0 == gl) * (-206.5 || 1);
    printf("%ld\n", r5);
    return 0;
}
)",
                       text});
    }
    {  // a 32-bit value pushed across a call, compared with a pointer: its high word leaves too
        out.push_back({"wide_compared_with_pointer", R"(
unsigned long c; float f; long l; int x, i, *q, *z;
unsigned two(unsigned a, unsigned b) { return a + b; }
int main(void)
{
    q = &i; z = 0;
    c = 0x10000UL; l = -1L; f = 0.0;
    x = (c + 1UL) != (two(1, 2), q);            printf("%d ", x);
    x = (c - 0x10000UL) != (two(1, 2), z);      printf("%d ", x);
    x = (l + 1L) == (two(1, 2), z);             printf("%d ", x);
    x = (f + 1.0) == (two(1, 2), z);            printf("%d\n", x);
    return 0;
}
)",
                       "1 0 1 0\n"});
    }
    {  // a word read from the stack after a waiting value was pushed above it: the push moves
       // it past what (sp+n) reaches when it stood at 254 or 255
        std::string text;
        for (int n = 244; n <= 250; ++n)
            text += "1 ";
        text.back() = '\n';
        std::string source = "int g;\n";
        for (int n = 244; n <= 250; ++n)
            source += "int f" + std::to_string(n) + "(long p, int q) { char big[" +
                      std::to_string(n) + "]; big[0] = 0; g = (p > 5L) < q; return g + big[0]; }\n";
        source += "int main(void)\n{\n";
        for (int n = 244; n <= 250; ++n)
            source += "    printf(\"%d" + std::string(n < 250 ? " " : "\\n") + "\", f" +
                      std::to_string(n) + "(1L, 2));\n";
        source += "    return 0;\n}\n";
        out.push_back({"stackword_past_255", source, text});
    }
    return out;
}

class WaitingValueRun : public Folder, public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(WaitingValueRun, EveryProgramPrintsTheHostsValues)
{
    for (const Case &c : cases())
        expect_program_prints(dir, GetParam(), c.name, c.source, c.expected);
}

INSTANTIATE_TEST_SUITE_P(All, WaitingValueRun, ::testing::ValuesIn(kProcessorVariants),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
