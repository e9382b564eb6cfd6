// The concurrent constructs placed where a first xmem code origin ends and a follow-on origin
// takes the code on: yield, waitfor, waitfordone, waitforfirstdone and abort in costatements,
// simple, indexed and single-user cofunctions and slices. The end of the first origin is swept
// over every size where the code of a construct crosses it (the construct's own lines in the
// listing of a compile that keeps everything in one origin, and the room the follow rule keeps
// behind them); each program must print what it prints in one origin. A resume point stored into
// the first origin while its code goes on in the follower would end the run with a run-time error
// or run it to the instruction limit. The first origin starts at the window's start, and 0x200
// bytes before the end of its first 4 KB, so that the constructs also lie where the code goes on
// in the next page and a follower begins past that end (a slice's page, a branch over a
// cofunction's arguments). Compiled by kxcc and run by kxrun on the Vireon 2000 and 3000, the
// 3000 with separate spaces, each with and without debug code.
//
// An origin of a few bytes (too small for a function's first line and the jump to its follower)
// leaves the function to the follower: the program runs as in one origin.
#include "KxccSupport.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace kxcc_test;

// The first origin of `size` bytes at `start` of page 0x60, the follower right behind it. From
// 0xEE00 the code crosses the window's first 4 KB into page 0x61 inside the first origin, and a
// follower that begins past 0xF000 runs in page 0x60 where the first origin's code ran in 0x61.
std::string origins(unsigned start, unsigned size)
{
    char text[200];
    std::snprintf(text, sizeof text,
                  "#xcodorg xa 0x60 0x%X 0x%X apply\n"
                  "#xcodorg xb 0x60 0x%X 0x1000 follows xa\n",
                  start, size, start + size);
    return text;
}

// The smallest program: a cofunction's yield waited for by a costatement's waitfordone.
const char kYieldInCofunction[] = R"(int n;
xmem cofunc int cf(int a)
{
    n += a;
    yield;
    n += 10;
    return n;
}
int main()
{
    int r, done;
    done = 0;
    while (!done) {
        costate {
            waitfordone { r = cf(3); }
            done = 1;
        }
    }
    printf("%d %d\n", r, n);
    return 0;
}
)";

// Costatements and a slice in an xmem function, each construct on its line. Passes k = 0..5 with
// G = k:
//   the first costatement yields at k = 0, waits for G >= 2, waits at k = 2 for c1(2) (n = 2,
//   yields, ends at k = 3 with 12): "c12" at k = 3, then aborts (G == 3); it starts again at k = 4:
//   yields, passes the waitfor at k = 5, c1(5) starts (n = 17) and yields;
//   the second costatement's waitforfirstdone ends at k = 1 with c2 (f1, 7), again at k = 3
//   and k = 5;
//   the slice yields at k = 0, waits for G > 2, waits at k = 3 for c3 (ends at k = 4, n += 100),
//   does not abort at k = 4 (G is 4 only at its abort, so it does): it starts again at k = 5.
const char kCostatements[] = R"(int G, n, r, f, x, y;
xmem cofunc int c1(int a) { n += a; yield; n += 10; return n; }
xmem cofunc int c2(int a) { return a + 6; }
xmem cofunc int c4(int a) { yield; yield; return a; }
xmem cofunc int c3(int a) { yield; n += 100; return a; }
xmem void body(int k)
{
    costate {
        yield;
        waitfor(G >= 2);
        waitfordone { r = c1(k); }
        printf("c%d ", r);
        if (G == 3) abort;
        printf("e ");
    }
    costate {
        f = waitforfirstdone { x = c2(1); y = c4(2); }
        printf("f%d %d ", f, x);
    }
    slice(200, 1) {
        yield;
        waitfor(G > 2);
        waitfordone { y = c3(5); }
        if (G == 5) abort;
        printf("s ");
    }
}
int main()
{
    int k;
    for (k = 0; k < 6; k++) {
        G = k;
        body(k);
        printf("|\n");
    }
    printf("n %d\n", n);
    return 0;
}
)";

// Cofunctions that suspend: a simple one (yield, waitfor, waitfordone, abort), an indexed one
// and a single-user one, waited for by costatements in root code.
const char kCofunctions[] = R"(int G, n, a1, a2, a3, a4, a5;
xmem cofunc int cy(int a)
{
    n += a;
    yield;
    n += 10;
    return n;
}
xmem cofunc int cw(int a)
{
    waitfor(G > a);
    return G * 10;
}
xmem cofunc int cd(int a)
{
    int r;
    waitfordone { r = cy(a); }
    return r + 1;
}
xmem cofunc int ca(int a)
{
    yield;
    if (a > 1) abort;
    return a;
}
xmem cofunc int cn(int a) { return a * 3; }
xmem cofunc int ci[2](int a)
{
    int t, u;
    t = a;
    yield;
    waitfor(G > 3);
    waitfordone { u = cn(4); }
    return t + u;
}
xmem scofunc int cs(int a)
{
    yield;
    waitfor(G > 2);
    return a + 1;
}
int main()
{
    int k;
    for (k = 0; k < 8; k++) {
        G = k;
        costate { waitfordone { a1 = cd(1); } printf("d%d ", a1); }
        costate { waitfordone { a2 = ca(k); } printf("a%d ", a2); }
        costate { waitfordone { a3 = ci[0](10); a4 = ci[1](20); } printf("i%d %d ", a3, a4); }
        costate { waitfordone { a5 = cs(k); } printf("s%d ", a5); }
        printf("|\n");
    }
    printf("n %d\n", n);
    return 0;
}
)";

struct Program {
    const char *name;
    const char *source;
    const char *printed;  // as the program prints it in one origin
    unsigned start;       // of the first origin in the xmem window
};
void PrintTo(const Program &p, std::ostream *os) { *os << p.name; }

const Program kPrograms[] = {
    {"YieldInCofunction", kYieldInCofunction, "13 13\n", 0xE000},
    {"Costatements", kCostatements, "", 0xE000},
    {"Cofunctions", kCofunctions, "", 0xE000},
    {"CostatementsPastPageEnd", kCostatements, "", 0xEE00},
    {"CofunctionsPastPageEnd", kCofunctions, "", 0xEE00},
};

// The Vireon 2000, the 3000 and the 3000 with separate spaces, with and without debug code.
const ProcessorVariant kVariants[] = {kRunVariants[0], kRunVariants[1], kRunVariants[2],
                                      kRunVariants[3], kRunVariants[6], kRunVariants[7]};

// The construct lines of a listing: a source line that begins with one of the constructs (or
// holds waitforfirstdone, or ends in an abort) and the xmem code listed under it, as physical
// offsets from `origin` (the first origin's physical start): [first byte, end). The code of one
// line may be listed in several parts (a waitfordone's calls, under their own column of the
// line): each part is its own range.
std::vector<std::pair<unsigned, unsigned>> construct_ranges(const std::string &listing,
                                                            unsigned origin)
{
    std::set<std::string> lines;
    return listed_code_ranges(listing, origin, ~0u,
                              [&](const std::string &line, const std::string &text) {
                                  if (text.rfind("yield", 0) == 0 || text.rfind("waitfor", 0) == 0 ||
                                      text.find("waitforfirstdone") != std::string::npos ||
                                      text.find("abort;") != std::string::npos)
                                      lines.insert(line);
                                  return lines.count(line) != 0;
                              });
}

// Xmem code goes on in the follower at the first line boundary with fewer than 0x25 bytes left
// (the room of a generated line and the jump): a construct's code is cut or moved when the first
// origin ends from a little behind its first byte (an end closer to it moves it whole) up to
// 0x25 bytes behind its end.
constexpr unsigned kBehindFirst = 0x10, kBehindEnd = 0x26;

// The sizes of the first origin whose end moves a construct's code, in rising order.
std::vector<unsigned> swept_sizes(const std::vector<std::pair<unsigned, unsigned>> &ranges)
{
    std::set<unsigned> sizes;
    for (const auto &[first, end] : ranges)
        for (unsigned size = first + kBehindFirst; size <= end + kBehindEnd; ++size)
            sizes.insert(size);
    return {sizes.begin(), sizes.end()};
}

// Every size runs on every variant with KX_RESUME_SWEEP_ALL=1 (some 10,000 compiles). In CI the
// smallest program does so; the larger programs run each size on one variant in turn, so that
// every size runs and every variant runs every sixth one.
bool sweep_all() { return env_count("KX_RESUME_SWEEP_ALL", 0) != 0; }

class ResumeAcrossOriginEnd
    : public Folder,
      public ::testing::WithParamInterface<std::tuple<Program, ProcessorVariant>> {
protected:
    ToolRun compile(const std::string &name, const std::string &source, const std::string &more)
    {
        const fs::path file = dir / (name + ".c"), image = dir / (name + ".bin");
        write_file(file, source);
        return run(dir, tool("kxcc"), std::string(std::get<1>(GetParam()).kxcc) + more + " -o '" +
                                          image.string() + "' '" + file.string() + "'");
    }
    ToolRun run_image(const std::string &name)
    {
        return run(dir, tool("kxrun"), std::string("--console --max 50000000 ") +
                                           std::get<1>(GetParam()).kxrun + " '" +
                                           (dir / (name + ".bin")).string() + "'");
    }
};

TEST_P(ResumeAcrossOriginEnd, RunsAsInOneOrigin)
{
    const Program &program = std::get<0>(GetParam());
    // One origin that holds all the code: the listing shows where each construct lies.
    const ToolRun whole = compile("whole", origins(program.start, 0x1000) + program.source, " --list");
    ASSERT_EQ(whole.status, 0) << whole.err;
    const ToolRun plain = run_image("whole");
    ASSERT_EQ(plain.status, 0) << plain.err;
    if (*program.printed) {
        ASSERT_EQ(plain.out, program.printed);
    }
    const std::vector<unsigned> sizes =
        swept_sizes(construct_ranges(read_file(dir / "whole.lst"), 0x60 * 0x1000 + program.start));
    ASSERT_GE(sizes.size(), 20u) << "no construct found in the listing";
    const std::size_t variant = static_cast<std::size_t>(
        std::find_if(std::begin(kVariants), std::end(kVariants),
                     [&](const ProcessorVariant &v) { return v.name == std::get<1>(GetParam()).name; }) -
        std::begin(kVariants));
    const bool every = sweep_all() || std::string(program.name) == "YieldInCofunction";
    // Before the window's second 4 KB the first origin's start changes nothing the other rows
    // do not run: from there, only the sizes whose follower begins past it.
    std::vector<unsigned> run;
    for (const unsigned size : sizes)
        if (program.start == 0xE000 || program.start + size >= 0xF000)
            run.push_back(size);
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (!every && i % std::size(kVariants) != variant)
            continue;
        const unsigned size = run[i];
        const std::string name = "at" + std::to_string(size);
        SCOPED_TRACE(name);
        const ToolRun cc = compile(name, origins(program.start, size) + program.source, "");
        ASSERT_EQ(cc.status, 0) << cc.err;
        EXPECT_EQ(cc.err.find("rror"), std::string::npos) << cc.err;
        const ToolRun ran = run_image(name);
        EXPECT_EQ(ran.status, 0) << ran.err;
        EXPECT_EQ(ran.out, plain.out) << first_difference(ran.out, plain.out);
        fs::remove(dir / (name + ".bin"));
        if (HasFailure())
            return;  // one size is enough to see the fault
    }
}

INSTANTIATE_TEST_SUITE_P(All, ResumeAcrossOriginEnd,
                         ::testing::Combine(::testing::ValuesIn(kPrograms),
                                            ::testing::ValuesIn(kVariants)),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param).name) + "_" +
                                    std::get<1>(i.param).name;
                         });

// Compiles `source` as `name` in `dir` for `variant` and runs it: it must compile without an
// error and print `printed`.
void expect_prints(const fs::path &dir, const std::string &name, const std::string &source,
                   const ProcessorVariant &variant, const std::string &printed)
{
    const fs::path file = dir / (name + ".c"), image = dir / (name + ".bin");
    write_file(file, source);
    const ToolRun cc = run(dir, tool("kxcc"), std::string(variant.kxcc) + " -o '" + image.string() +
                                                  "' '" + file.string() + "'");
    ASSERT_EQ(cc.status, 0) << cc.err;
    EXPECT_EQ(cc.err.find("rror"), std::string::npos) << cc.err;
    const ToolRun ran = run(dir, tool("kxrun"), std::string("--console --max 50000000 ") +
                                                    variant.kxrun + " '" + image.string() + "'");
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.out, printed);
    fs::remove(image);
}

// ---- an origin too small for a function's start -------------------------------------------------

// An xmem function and an xmem cofunction, the first code of the program in xmem: in a first origin
// too small for a first line and the jump to the follower, each starts in the follower.
const char kSmallFirst[] = R"(xmem int f(int a) { return a * 3; }
xmem cofunc int cf(int a) { yield; return a + 1; }
int main()
{
    int r;
    r = 0;
    while (r == 0) {
        costate { waitfordone { r = cf(4); } }
    }
    printf("%d %d\n", f(4), r);
    return 0;
}
)";

class SmallFirstOrigin : public Folder, public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(SmallFirstOrigin, FunctionsStartInTheFollower)
{
    const ProcessorVariant &variant = GetParam();
    for (unsigned size = 1; size <= 48; ++size) {
        const std::string name = "small" + std::to_string(size);
        SCOPED_TRACE(name);
        char head[160];
        std::snprintf(head, sizeof head,
                      "#xcodorg xa 0x30 0xE000 0x%X apply\n"
                      "#xcodorg xb 0x30 0x%X 0x40000 follows xa\n",
                      size, 0xE000 + size);
        expect_prints(dir, name, head + std::string(kSmallFirst), variant, "12 5\n");
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Vireon, SmallFirstOrigin, ::testing::ValuesIn(kVariants),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- a follower that begins at the top of the window -------------------------------------------

// The code goes on in a follower that begins in the last bytes of the window: its first statement
// must not run past the window's top (nor the jump that gets there), wherever the first origin
// cuts the function, a plain one or a cofunction with its resume points.
const char kFollowerAtTop[] = R"(int n;
xmem int f(int a)
{
    n += a;
    n += a * 2;
    n += a * 3;
    n += a * 4;
    return n + 1;
}
xmem cofunc int cf(int a)
{
    n += a;
    yield;
    n += 10;
    yield;
    n += 20;
    return n;
}
int main()
{
    int r, r2, done;
    done = 0;
    r = f(1);
    while (!done) {
        costate {
            waitfordone { r2 = cf(3); }
            done = 1;
        }
    }
    printf("%d %d\n", r + r2, n);
    return 0;
}
)";

class FollowerAtTheWindowTop : public Folder, public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(FollowerAtTheWindowTop, RunsAsInOneOrigin)
{
    const ProcessorVariant &variant = GetParam();
    // The first origin's sizes cut each function from its first line to its last (the smallest
    // leave even the first function to the follower), in steps prime to the lines' sizes; the
    // follower in another page, from 16 bytes below the top to its very last byte.
    int ran_sizes = 0;
    for (const unsigned top : {0xFFF0u, 0xFFFCu, 0xFFFEu, 0xFFFFu})
        for (unsigned size = 1; size <= 0xE8; size += 7) {
            const std::string name = "top" + std::to_string(top) + "_" + std::to_string(size);
            SCOPED_TRACE(name);
            char head[160];
            std::snprintf(head, sizeof head,
                          "#xcodorg xa 0x30 0xE000 0x%X apply\n"
                          "#xcodorg xb 0x38 0x%X 0x4000 follows xa\n",
                          size, top);
            expect_prints(dir, name, head + std::string(kFollowerAtTop), variant, "54 43\n");
            if (HasFailure())
                return;
            ++ran_sizes;
        }
    EXPECT_EQ(ran_sizes, 4 * 34);
}

// The program's xmem code in an origin that itself begins in the window's last bytes: the
// first function is named in the next page before anything records its address.
TEST_P(FollowerAtTheWindowTop, FirstOriginAtTheTopRunsToo)
{
    const ProcessorVariant &variant = GetParam();
    for (const unsigned top : {0xFFF0u, 0xFFFCu, 0xFFFEu, 0xFFFFu}) {
        const std::string name = "first" + std::to_string(top);
        SCOPED_TRACE(name);
        char head[80];
        std::snprintf(head, sizeof head, "#xcodorg xa 0x30 0x%X 0x3000 apply\n", top);
        expect_prints(dir, name, head + std::string(kFollowerAtTop), variant, "54 43\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Vireon, FollowerAtTheWindowTop, ::testing::ValuesIn(kVariants),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
