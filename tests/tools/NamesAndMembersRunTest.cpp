// Programs with members of a structure a call returns and with labels named like variables,
// each compiled by kxcc and run by kxrun --console on the Vireon 2000, the 3000 and the Z180,
// with and without debug code; each must print what the host computes with the target's types
// (int16_t for int, uint16_t for unsigned, int32_t for long, uint32_t for unsigned long, uint8_t
// for unsigned char, float).
//
// - An element of an array member ("mk(v).a[i]") and a member of a structure member
//   ("mk(v).in.y", "mk(v).ins[i].y") of every type are read where the call left the structure,
//   with a constant index, a variable one and one a call computes, inside larger expressions and
//   as a call's argument; a scalar member still works beside them.
// - A label named like a global or a local variable leaves the variable usable, and gotos reach
//   the label.
#include "KxccSupport.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace kxcc_test;

struct Case {
    const char *name;
    std::string source;
    std::string expected;
};

// The host's picture of the structures the program's mk(v) returns.
struct In {
    uint8_t c;
    int16_t i;
    uint16_t u;
    int32_t l;
    uint32_t ul;
    float f;
};
struct Out {
    char c0;
    uint8_t ca[3];
    int16_t ia[2];
    uint16_t ua[2];
    int32_t la[2];
    uint32_t ula[2];
    float fa[2];
    In in;
    In ins[2];
};

Out mk(int16_t v)
{
    Out o{};
    o.c0 = static_cast<char>(v);
    for (int k = 0; k < 3; ++k)
        o.ca[k] = static_cast<uint8_t>(v + 10 + k);
    for (int k = 0; k < 2; ++k) {
        o.ia[k] = static_cast<int16_t>(-v - k);
        o.ua[k] = static_cast<uint16_t>(60000u + v + k);
        o.la[k] = -100000 * int32_t(v) - k;
        o.ula[k] = 3000000000u + uint32_t(v) + k;
        o.fa[k] = float(v) + 0.5f + float(k);
        o.ins[k] = {static_cast<uint8_t>(200 + k), static_cast<int16_t>(-300 - k),
                    static_cast<uint16_t>(50000u + k), 123456 + k, 4000000000u + k, 2.25f + float(k)};
    }
    o.in = {250, -7, 65000u, -99999, 4100000000u, -1.5f};
    return o;
}

std::vector<Case> cases()
{
    std::vector<Case> out;
    {
        const int16_t i = 1, one = 1;
        const In in = mk(3).in;
        const In ins = mk(3).ins[i];
        const int32_t g = 100;
        const int32_t sum = g + mk(2).la[i] + int32_t(int16_t(mk(4).in.i * mk(one).ia[one]));
        const int16_t inner = mk(int16_t(mk(2).ia[i] + 10)).ia[mk(1).ca[0] - 11];
        std::string expected = value_line({mk(5).ca[2], mk(5).ca[i], mk(5).ca[one + 1], mk(7).c0});
        expected += value_line({mk(5).ia[i], mk(5).ua[1], mk(5).la[i], mk(5).ula[i],
                                static_cast<long long>(mk(5).fa[i] * 2)});
        expected += value_line({in.c, in.i, in.u, in.l, in.ul, static_cast<long long>(in.f * 2)});
        expected += value_line({ins.c, mk(3).ins[one].i, mk(3).ins[0].u, ins.l, ins.ul,
                                static_cast<long long>(ins.f * 4)});
        expected += value_line({sum, inner, 2 * int32_t(mk(6).in.l)});
        out.push_back({"call_result_members", R"(
struct In { unsigned char c; int i; unsigned u; long l; unsigned long ul; float f; };
struct Out { char c0; unsigned char ca[3]; int ia[2]; unsigned ua[2]; long la[2];
             unsigned long ula[2]; float fa[2]; struct In in; struct In ins[2]; };
struct Out mk(int v)
{
    struct Out o;
    int k;
    o.c0 = v;
    for (k = 0; k < 3; k++) o.ca[k] = v + 10 + k;
    for (k = 0; k < 2; k++) {
        o.ia[k] = -v - k; o.ua[k] = 60000u + v + k; o.la[k] = -100000L * v - k;
        o.ula[k] = 3000000000UL + v + k; o.fa[k] = v + 0.5 + k;
        o.ins[k].c = 200 + k; o.ins[k].i = -300 - k; o.ins[k].u = 50000u + k;
        o.ins[k].l = 123456L + k; o.ins[k].ul = 4000000000UL + k; o.ins[k].f = 2.25 + k;
    }
    o.in.c = 250; o.in.i = -7; o.in.u = 65000u; o.in.l = -99999L; o.in.ul = 4100000000UL;
    o.in.f = -1.5;
    return o;
}
int one(void) { return 1; }
long twice(long x) { return 2L * x; }
long g;
int main()
{
    int i, inner;
    long r;
    i = 1; g = 100L;
    printf("%d %d %d %d\n", mk(5).ca[2], mk(5).ca[i], mk(5).ca[one() + 1], mk(7).c0);
    printf("%d %u %ld %lu %d\n", mk(5).ia[i], mk(5).ua[1], mk(5).la[i], mk(5).ula[i],
           (int)(mk(5).fa[i] * 2));
    printf("%d %d %u %ld %lu %d\n", mk(3).in.c, mk(3).in.i, mk(3).in.u, mk(3).in.l,
           mk(3).in.ul, (int)(mk(3).in.f * 2));
    printf("%d %d %u %ld %lu %d\n", mk(3).ins[i].c, mk(3).ins[one()].i, mk(3).ins[0].u,
           mk(3).ins[i].l, mk(3).ins[i].ul, (int)(mk(3).ins[i].f * 4));
    r = g + mk(2).la[i] + mk(4).in.i * mk(one()).ia[one()];
    inner = mk(mk(2).ia[i] + 10).ia[mk(1).ca[0] - 11];
    printf("%ld %d %ld\n", r, inner, twice(mk(6).in.l));
    return 0;
}
)",
                       expected});
    }
    {
        // x counts 5 to 8 through its label; y's inner namesake 3 down to 0; the outer y is set
        // after the block whose label is named y.
        out.push_back({"label_named_like_variable", R"(
int x;
int y;
int main()
{
    int n;
    x = 5;
x:
    x++;
    if (x < 8)
        goto x;
    n = 0;
    {
        int y;
        y = 3;
    y:
        y--;
        n++;
        if (y > 0)
            goto y;
    }
    y = 40;
    printf("%d %d %d\n", x, n, y);
    return 0;
}
)",
                       "8 3 40\n"});
    }
    return out;
}

class NamesAndMembersRun : public Folder, public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(NamesAndMembersRun, EveryProgramPrintsTheHostsValues)
{
    for (const Case &c : cases())
        expect_program_prints(dir, GetParam(), c.name, c.source, c.expected);
}

INSTANTIATE_TEST_SUITE_P(All, NamesAndMembersRun, ::testing::ValuesIn(kProcessorVariants),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
