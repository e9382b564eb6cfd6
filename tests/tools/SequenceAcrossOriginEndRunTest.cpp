// Code whose parts refer to each other placed where a first xmem code origin ends and a follow-on
// origin takes the code on: a call through a function pointer (the return address it pushes and
// the place it names), switch tables (the table, the load of its address and the call that reads
// it), BIT() (a relative jump and its label), xstring and xdata in an xmem function's body (the
// root stub and the entry it jumps to), addresses made from the stack pointer in frames past 255
// bytes while a value waits in registers, the jumps that close nested loops and ifs (rows of
// bytes written without a line), one-line "asm" statements with C lines, the start-up table of
// costatements behind its call (main in xmem), and a structure copied through the stack. The end
// of the first origin is swept over every size where the code of such a line (its code in the
// listing of a compile that keeps everything in one origin) crosses it, and each program must
// compile without a word and print what it prints in one origin: code moved on to the follower
// between two parts of one of these runs, or written past the origin's end, would run where its
// addresses do not say.
//
// The follower lies in another page, at another address of the same page, at a lower physical
// address, and behind a first origin that starts high in the window (its code crosses the
// window's first 4 KB). Compiled by kxcc and run by kxrun on the Vireon 2000 and 3000 with and
// without debug code and the 3000 with separate spaces. In CI each size runs on one variant in
// turn; with KX_SEQUENCE_SWEEP_ALL=1 every size runs on every variant.
#include "KxccSupport.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kxcc_test;

struct Program {
    const char *name;
    const char *source;
    const char *printed;
    // A source line whose code is swept holds one of these (separated by '|').
    const char *markers;
    const char *directives;  // put before the origins
    // The sweep's sizes are shared out among this many test entries (each a slice of a minute or
    // so), so the longest sweeps do not outlast a test's time-out on a busy machine.
    unsigned parts;
};

const char kIndirectCall[] = R"(int k;
int tw(int a) { return a * 2; }
xmem int tx(int a) { return a + 100; }
xmem int f(int v)
{
    int (*fp)(int);
    fp = tw;
    k = fp(v);
    fp = tx;
    k += fp(v);
    k += (*fp)(v + 1);
    return k + 1;
}
int main()
{
    printf("%d %d\n", f(3), f(5));
    return 0;
}
)";

const char kSwitches[] = R"(xmem int f(int v)
{
    switch (v) { case 4: return 40; default: return 9; }
}
xmem int g(int v)
{
    switch (v) {
    case 1: return 11; case 2: return 22; case 3: return 33; case 5: return 55;
    case 8: return 88; case 13: return 130; case 21: return 210; case 34: return 340;
    default: return -1;
    }
}
xmem int h(long v)
{
    switch (v) { case -1: return 1; case 300: return 2; case 3: return 3; case -5: return 4; }
    return 0;
}
int main()
{
    int i;
    printf("%d %d %d\n", f(4), f(1), f(4));
    for (i = 0; i < 36; i++)
        printf("%d ", g(i));
    printf("\n%d %d %d %d %d %d\n", h(-1L), h(300L), h(3L), h(-5L), h(5L), h(65539L));
    return 0;
}
)";

const char kBits[] = R"(unsigned long word;
xmem int f(void)
{
    int n;
    n = BIT(&word, 0);
    n += BIT(&word, 9) * 2;
    n += BIT(&word, 17) * 4;
    n += BIT(&word, 31) * 8;
    n += BIT(&word, 1) * 16;
    return n;
}
int main()
{
    word = 0x80020201UL;
    printf("%d ", f());
    word = 2UL;
    printf("%d\n", f());
    return 0;
}
)";

const char kXdataInBody[] = R"(char buf[8];
int n;
xmem int f(int i)
{
    xstring names { "ab", "cde", "fghi" };
    xdata tab { 10, 20, 30 };
    xmem2root(buf, xgetlong(names + 4 * i), 5);
    return xgetint(tab + 2 * i) + buf[0];
}
xmem int g(int i)
{
    xdata more { 7, 8, 9, 10 };
    n += i;
    return xgetint(more + 2 * i) + n;
}
int main()
{
    int i;
    for (i = 0; i < 3; i++)
        printf("%d %d ", f(i), g(i));
    printf("\n");
    return 0;
}
)";

// Parameters and automatics past 255 bytes of frame are reached through "ld hl, n" and
// "add hl, sp", also while a value of the expression waits in registers.
const char kLargeFrame[] = R"(int g;
xmem int f(int a, int b)
{
    char big[300];
    int x, y;
    big[0] = a;
    big[299] = b;
    x = a * 3;
    y = (a + b) * (x - big[0]) + (b ^ a);
    g = x + big[299] + y * (a - b) + (y + big[299]) * (x + a);
    return g + y;
}
int main()
{
    printf("%d %d\n", f(3, 4), f(-7, 11));
    return 0;
}
)";

// Rows of jumps written as bytes: the ends of fifteen nested loops and of ten nested ifs.
const char kNestedJumps[] = R"(int g;
xmem int f(int a)
{
    int i1, i2, i3, i4, i5, i6, i7, i8, i9, i10, i11, i12, i13, i14, i15;
    for (i1 = 0; i1 < 1; i1++) for (i2 = 0; i2 < 1; i2++) for (i3 = 0; i3 < 1; i3++)
    for (i4 = 0; i4 < 1; i4++) for (i5 = 0; i5 < 1; i5++) for (i6 = 0; i6 < 1; i6++)
    for (i7 = 0; i7 < 1; i7++) for (i8 = 0; i8 < 1; i8++) for (i9 = 0; i9 < 1; i9++)
    for (i10 = 0; i10 < 1; i10++) for (i11 = 0; i11 < 2; i11++) for (i12 = 0; i12 < 1; i12++)
    for (i13 = 0; i13 < 1; i13++) for (i14 = 0; i14 < 1; i14++) for (i15 = 0; i15 < 2; i15++) { g += a; }
    if (a) { if (a) { if (a) { if (a) { if (a) { if (a) { if (a) { if (a) { if (a) { if (a) { g += 100; } } } } } } } } } }
    do { g++; } while (--a > 0);
    return g;
}
int main()
{
    printf("%d ", f(3));
    printf("%d\n", f(2));
    return 0;
}
)";

const char kOneLineAsm[] = R"(int n;
xmem int f(void)
{
    n = 0;
    asm nop $ c n += 1; n += 2; n += 3; n += 4; n += 5; n += 6; n += 7; n += 8;
    asm nop $ nop $ c n *= 2;
    asm nop $ c if (n > 70) n -= 1; else n += 1;
    return n;
}
int main()
{
    printf("%d ", f());
    printf("%d\n", n);
    return 0;
}
)";

// Main in xmem code with costatements: the start-up table of their states lies behind the call
// that reads it.
const char kCostateTable[] = R"(int n;
int main()
{
    int k;
    for (k = 0; k < 3; k++) {
        costate { n++; yield; n += 10; }
        costate second init_on { n += 100; yield; }
        costate { waitfor(k > 1); n += 1000; }
    }
    printf("%d\n", n);
    return 0;
}
)";

const char kStructCopy[] = R"(struct S { int a[20]; };
xmem struct S mk(int v)
{
    struct S s;
    int i;
    for (i = 0; i < 20; i++)
        s.a[i] = v + i;
    return s;
}
xmem int f(int v)
{
    struct S t;
    t = mk(v);
    return t.a[0] + t.a[19] + mk(v + 1).a[5];
}
int main()
{
    printf("%d %d\n", f(1), f(10));
    return 0;
}
)";

const Program kPrograms[] = {
    {"IndirectCall", kIndirectCall, "214 222\n", "fp(|fp =|(*fp)", "", 1},
    {"Switches", kSwitches,
     "40 9 40\n-1 11 22 33 -1 55 -1 -1 88 -1 -1 -1 -1 130 -1 -1 -1 -1 -1 -1 -1 210 -1 -1 -1 -1 "
     "-1 -1 -1 -1 -1 -1 -1 -1 340 -1 \n1 2 3 4 0 0\n",
     "switch|case", "", 2},
    {"Bits", kBits, "15 16\n", "BIT(", "", 1},
    {"XdataInBody", kXdataInBody, "107 7 119 9 132 12 \n", "xstring|xdata|xmem int|return", "", 2},
    {"LargeFrame", kLargeFrame, "", "x =|y =|g =|big[", "", 2},
    {"NestedJumps", kNestedJumps, "", "for (|if (a)|do {|while", "", 5},
    {"OneLineAsm", kOneLineAsm, "71 71\n", "asm ", "", 2},
    {"CostateTable", kCostateTable, "", "costate|int main|for (k", "#memmap xmem\n", 2},
    {"StructCopy", kStructCopy, "", "t = mk|return s|s.a[i]|mk(v + 1)", "", 2},
};

// Where the follower lies.
struct Placement {
    const char *name;
    unsigned first_page, first_start;   // the first origin
    unsigned follower_page, follower_start, follower_size;
};

const Placement kPlacements[] = {
    {"NextPage", 0x60, 0xE000, 0x61, 0xE000, 0x1000},
    {"SamePage", 0x60, 0xE000, 0x60, 0xE800, 0x800},
    {"LowerPhysical", 0x60, 0xE000, 0x50, 0xE000, 0x1000},
    {"HighInWindow", 0x60, 0xEE80, 0x63, 0xE000, 0x1000},
};

std::string origins(const Placement &p, unsigned size)
{
    char text[200];
    std::snprintf(text, sizeof text,
                  "#xcodorg xa 0x%X 0x%X 0x%X apply\n"
                  "#xcodorg xb 0x%X 0x%X 0x%X follows xa\n",
                  p.first_page, p.first_start, size, p.follower_page, p.follower_start,
                  p.follower_size);
    return text;
}

const ProcessorVariant kVariants[] = {kRunVariants[0], kRunVariants[1], kRunVariants[2],
                                      kRunVariants[3], kRunVariants[6]};

std::vector<std::string> split_markers(const std::string &markers)
{
    std::vector<std::string> out;
    std::stringstream in(markers);
    for (std::string m; std::getline(in, m, '|');)
        out.push_back(m);
    return out;
}

// The code of the marked source lines in the listing, as physical offsets from `origin`:
// [first byte, end) per listed part. A line is listed again at each of its statements: once
// marked, every part of it is.
std::vector<std::pair<unsigned, unsigned>> marked_ranges(const std::string &listing,
                                                         unsigned origin, unsigned limit,
                                                         const std::vector<std::string> &markers)
{
    std::set<std::string> marked;
    return listed_code_ranges(listing, origin, origin + limit,
                              [&](const std::string &line, const std::string &text) {
                                  if (std::any_of(markers.begin(), markers.end(),
                                                  [&](const std::string &marker) {
                                                      return text.find(marker) !=
                                                             std::string::npos;
                                                  }))
                                      marked.insert(line);
                                  return marked.count(line) != 0;
                              });
}

// The first origin's sizes that end it inside a marked line's code: from a little before its
// first byte up to the room the follow rule keeps behind its end (a generated line and the jump).
constexpr unsigned kBefore = 0x10, kBehind = 0x26;

std::vector<unsigned> swept_sizes(const std::vector<std::pair<unsigned, unsigned>> &ranges,
                                  unsigned largest)
{
    std::set<unsigned> sizes;
    for (const auto &[first, end] : ranges)
        for (unsigned size = first > kBefore ? first - kBefore : 1; size <= end + kBehind; ++size)
            if (size <= largest)
                sizes.insert(size);
    return {sizes.begin(), sizes.end()};
}

bool sweep_all() { return env_count("KX_SEQUENCE_SWEEP_ALL", 0) != 0; }

// A program, a placement and the slice of the sweep an entry runs.
struct Case {
    Program program;
    Placement placement;
    unsigned part;
};
void PrintTo(const Case &c, std::ostream *os) { *os << c.program.name << '_' << c.placement.name; }

std::vector<Case> every_case()
{
    std::vector<Case> cases;
    for (const Program &program : kPrograms)
        for (const Placement &placement : kPlacements)
            for (unsigned part = 0; part < program.parts; ++part)
                cases.push_back({program, placement, part});
    return cases;
}

class SequenceAcrossOriginEnd : public Folder, public ::testing::WithParamInterface<Case> {
protected:
    ToolRun compile(const ProcessorVariant &variant, const std::string &name,
                    const std::string &source, const std::string &more)
    {
        const fs::path file = dir / (name + ".c"), image = dir / (name + ".bin");
        write_file(file, source);
        return run(dir, tool("kxcc"), std::string(variant.kxcc) + more + " -o '" +
                                          image.string() + "' '" + file.string() + "'");
    }
    ToolRun run_image(const ProcessorVariant &variant, const std::string &name)
    {
        return run(dir, tool("kxrun"), std::string("--console --max 50000000 ") + variant.kxrun +
                                           " '" + (dir / (name + ".bin")).string() + "'");
    }
};

TEST_P(SequenceAcrossOriginEnd, RunsAsInOneOrigin)
{
    const Program &program = GetParam().program;
    const Placement &placement = GetParam().placement;
    const std::string head = program.directives;
    // The largest first origin the placement leaves room for before its follower (the same
    // page's follower lies 0x800 bytes on).
    const unsigned largest = placement.follower_page == placement.first_page
                                 ? placement.follower_start - placement.first_start
                                 : 0x1000;
    // One origin that holds all the code, on each variant: what the program prints, and where
    // each marked line lies.
    std::vector<std::string> printed;
    std::vector<std::vector<unsigned>> sizes;
    for (const ProcessorVariant &variant : kVariants) {
        SCOPED_TRACE(variant.name);
        const ToolRun whole =
            compile(variant, "whole", head + origins(placement, largest) + program.source, " --list");
        ASSERT_EQ(whole.status, 0) << whole.err;
        const ToolRun plain = run_image(variant, "whole");
        ASSERT_EQ(plain.status, 0) << plain.err;
        if (*program.printed) {
            ASSERT_EQ(plain.out, program.printed);
        }
        printed.push_back(plain.out);
        const unsigned origin = placement.first_page * 0x1000 + placement.first_start;
        sizes.push_back(swept_sizes(marked_ranges(read_file(dir / "whole.lst"), origin, largest,
                                                  split_markers(program.markers)),
                                    largest));
        ASSERT_GE(sizes.back().size(), 16u) << "no marked line found in the listing";
    }
    const bool every = sweep_all();
    int ran = 0;
    unsigned chosen = 0;  // the sizes taken on their variant, shared out among the parts in turn
    for (std::size_t v = 0; v < std::size(kVariants); ++v) {
        const ProcessorVariant &variant = kVariants[v];
        for (std::size_t i = 0; i < sizes[v].size(); ++i) {
            if (!every && i % std::size(kVariants) != v)
                continue;
            if (chosen++ % program.parts != GetParam().part)
                continue;
            const unsigned size = sizes[v][i];
            const std::string name = std::string(variant.name) + "_at" + std::to_string(size);
            SCOPED_TRACE(name);
            const ToolRun cc = compile(variant, name, head + origins(placement, size) + program.source, "");
            ASSERT_EQ(cc.status, 0) << cc.err;
            EXPECT_EQ(cc.err.find("rror"), std::string::npos) << cc.err;
            const ToolRun ran_image = run_image(variant, name);
            EXPECT_EQ(ran_image.status, 0) << ran_image.err;
            EXPECT_EQ(ran_image.out, printed[v]) << first_difference(ran_image.out, printed[v]);
            fs::remove(dir / (name + ".bin"));
            fs::remove(dir / (name + ".c"));
            if (HasFailure())
                return;  // one size is enough to see the fault
            ++ran;
        }
    }
    EXPECT_GE(ran, 16 / int(program.parts));
}

INSTANTIATE_TEST_SUITE_P(All, SequenceAcrossOriginEnd, ::testing::ValuesIn(every_case()),
                         [](const auto &i) {
                             std::string name = std::string(i.param.program.name) + "_" +
                                                i.param.placement.name;
                             if (i.param.program.parts > 1)
                                 name += "_Part" + std::to_string(i.param.part + 1);
                             return name;
                         });

}  // namespace
