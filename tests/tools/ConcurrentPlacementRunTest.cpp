// Costatements, slices and cofunctions wherever their code lies, compiled by kxcc and run by
// kxrun --console on the Vireon 2000, the 3000 and the Z180, with and without debug code; each
// program must print what its schedule gives, worked out by hand below each program.
//
// - Single-user cofunctions' "_loophead" and "_loopinit" segments return as their chain calls
//   them: a segment in the xmem window is called long on the Vireon. Their neighbours ride along
//   in the same programs: everytime and abandon blocks, indexed instances, waitforfirstdone, a
//   long result, abort; in xmem and in root, under "#useix", "#class static", "#memmap xmem",
//   with "size" or "speed" on every function.
// - A cofunction's locals without a storage class are its instance's own under "#class static".
// - Xmem code goes on in the next page at a statement anywhere: padding in front of the
//   constructs is swept so that the page end falls inside slices, costatements, waitfor,
//   waitfordone and cofunction bodies, and each resumes and leaves on its own page; and across
//   a cofunction's waitfordone that runs past the window's first 4 KB within one statement.
// - A slice suspended by yield, waitfor or waitfordone goes on right (and aborts right) when the
//   call that resumes it lies deeper, shallower or as deep as the one it was suspended in.
// - A cofunction instance entered again from inside its own call ends the program with its
//   run-time error; other instances of the same cofunction may be waited for.
// - A slice left by return, goto or break before it suspends starts from the top at its next
//   entry even when its old resume point lies at an address whose check byte is the start's.
#include "KxccSupport.h"

#include <cstdio>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kxcc_test;

// ---- chain segments and their neighbours ------------------------------------------------------------

// PLACE is the functions' placement word, QUAL a word put on every function.
// The schedule, one line per pass k:
//   tw (a simple cofunction that yields once) ends at every second pass: r2, r6, r10;
//   everytime runs at each of its 6 entries;
//   sq is held at k = 0, called no more: the loop head at k = 1 marks it, the one at k = 2 frees
//   it and runs its abandon block (ab 100); its caller never prints;
//   ix[0] and ix[1] yield twice, ending together at k = 2 and 5 (11 and 21);
//   lg is called first in a waitforfirstdone and ends at k = 1, 3, 5 with the argument it started
//   with (0, 2, 4, times 100000), before ab1 can end or abort: "f1", s still 0.
const char kSegmentsProgram[] = R"(int ev, ab;
QUAL PLACE cofunc int tw(int a) { everytime { ev++; } yield; return a + a; }
QUAL PLACE cofunc long lg(int a) { long v; v = a; yield; v = v * 100000L; return v; }
QUAL PLACE scofunc int sq(int a) { abandon { ab += 100; } yield; return a * a; }
QUAL PLACE cofunc int ix[2](int a) { int t; t = a; yield; t = t + 1; yield; return t; }
QUAL PLACE cofunc int ab1(int a) { yield; if (a > 1) abort; return a; }
QUAL void heads() {
#asm
 call _loophead
#endasm
}
QUAL void inits() {
#asm
 call _loopinit
#endasm
}
QUAL PLACE void main() {
  int k, r, s, x, y, f;
  long v;
  s = 0;
  inits();
  for (k = 0; k < 6; k++) {
    heads();
    costate { waitfordone { r = tw(k + 1); } printf("r%d ", r); }
    if (k == 0) costate { waitfordone { s = sq(3); } printf("never "); }
    costate { waitfordone { x = ix[0](10); y = ix[1](20); } printf("xy%d,%d ", x, y); }
    costate { f = waitforfirstdone { v = lg(k); s = ab1(k); } printf("f%d %ld %d ", f, v, s); }
    printf("|\n");
  }
  printf("ev %d ab %d\n", ev, ab);
}
)";

const char kSegmentsOutput[] = "|\n"
                               "r2 f1 0 0 |\n"
                               "xy11,21 |\n"
                               "r6 f1 200000 0 |\n"
                               "|\n"
                               "r10 xy11,21 f1 400000 0 |\n"
                               "ev 6 ab 100\n";

struct Setting {
    const char *name;
    const char *head;  // directives in front of the program
    const char *place;
    const char *qualifier;
};

const Setting kSegmentSettings[] = {
    {"xmem", "", "xmem", ""},
    {"root", "", "root", ""},
    {"xmem_useix", "#useix\n", "xmem", ""},
    {"xmem_class_static", "#class static\n", "xmem", ""},
    {"memmap_xmem", "#memmap xmem\n", "", ""},
    {"xmem_size", "", "xmem", "size"},
    {"root_speed_useix", "#useix\n", "root", "speed"},
    {"xmem_speed_class_static_useix", "#class static\n#useix\n", "xmem", "speed"},
};

class ChainSegments : public Folder, public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(ChainSegments, RunInEveryPlacement)
{
    for (const Setting &s : kSegmentSettings) {
        std::string source = replace_all(kSegmentsProgram, "PLACE", s.place);
        source = std::string(s.head) + replace_all(source, "QUAL", s.qualifier);
        expect_program_prints(dir, GetParam(), s.name, source, kSegmentsOutput);
    }
}

INSTANTIATE_TEST_SUITE_P(Processors, ChainSegments, ::testing::ValuesIn(kProcessorVariants),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- a cofunction's locals under "#class static" ------------------------------------------------------

// Both instances of acc start at k = 0 and 3 and end at k = 2 with their own t (and the u of
// their inner block); the explicit static counts every start of either instance.
const char kClassProgram[] = R"(CLASS
int starts;
PLACE cofunc int acc[2](int a) {
  int t;
  static int entries;
  entries++;
  starts = entries;
  t = a;
  yield;
  { int u; u = t + 1; yield; t = u; }
  return t;
}
PLACE scofunc int one(int a) { int w; w = a; yield; return w * 2; }
void main() {
  int x, y, z, k;
  for (k = 0; k < 6; k++) {
    costate { waitfordone { x = acc[0](10); y = acc[1](20); } printf("%d %d ", x, y); }
    costate { waitfordone { z = one(k); } printf("z%d ", z); }
    printf("|\n");
  }
  printf("starts %d\n", starts);
}
)";

const char kClassOutput[] = "|\n"
                            "z0 |\n"
                            "11 21 |\n"
                            "z4 |\n"
                            "|\n"
                            "11 21 z8 |\n"
                            "starts 4\n";

class CofunctionLocals : public Folder, public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(CofunctionLocals, AreTheInstancesOwnWhateverTheClass)
{
    for (const char *cls : {"#class static", "#class auto"})
        for (const char *place : {"", "xmem"}) {
            const std::string source =
                replace_all(replace_all(kClassProgram, "CLASS", cls), "PLACE", place);
            expect_program_prints(dir, GetParam(),
                                  std::string(cls[7] == 's' ? "static_" : "auto_") +
                                      (*place ? "xmem" : "root"),
                                  source, kClassOutput);
        }
}

INSTANTIATE_TEST_SUITE_P(Processors, CofunctionLocals, ::testing::ValuesIn(kProcessorVariants),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- the page end swept across the constructs ---------------------------------------------------------

// N statements of padding in main in front of the constructs, a third of that in front of the
// cofunctions' first yield. The schedule, one line per pass k (G = k in the constructs):
//   the first slice aborts at even k and prints "a" at odd k;
//   the second yields, prints s2 (k = 1), waits for G > 2 (k = 3: s3), yields, ends at k = 4;
//   the costatement prints c1, yields, waits for G >= 2 (c2 at k = 2), does not abort (G is 2),
//   prints c3 and ends; it starts again at k = 3 and goes on at k = 4 (G is 4);
//   tw ends at k = 2 (r2) and starts again at k = 3 with its own everytime count (5 entries);
//   ix ends at k = 2, first of its waitforfirstdone (f1 11).
const char kSweepProgram[] = R"(int G, ev;
xmem cofunc int tw(int a) { int t; everytime { ev++; } t = a; PADC yield; t = t + a; yield; return t; }
xmem cofunc int ix[2](int a) { int t; t = a; yield; PADC t = t + 1; yield; return t; }
xmem void main() {
  int k, r, x, y, f;
  for (k = 0; k < 5; k++) {
    G = k; PAD G = k;
    slice(88, 1) { if (G % 2 == 0) abort; printf("a "); }
    slice(96, 1) { yield; printf("s2 "); waitfor(G > 2); printf("s3 "); yield; }
    costate { printf("c1 "); yield; waitfor(G >= 2); printf("c2 "); if (G == 3) abort; printf("c3 "); }
    costate { waitfordone { r = tw(k + 1); } printf("r%d ", r); }
    costate { f = waitforfirstdone { x = ix[0](10); y = ix[1](20); } printf("f%d %d ", f, x); }
    printf("|\n");
  }
  printf("ev %d\n", ev);
}
)";

const char kSweepOutput[] = "c1 |\n"
                            "a s2 |\n"
                            "c2 c3 r2 f1 11 |\n"
                            "a s3 c1 |\n"
                            "c2 c3 |\n"
                            "ev 5\n";

std::string sweep_program(int statements)
{
    std::string pad, third;
    for (int i = 0; i < statements; ++i)
        pad += "G++; ";
    for (int i = 0; i < statements / 3; ++i)
        third += "G++; ";
    return replace_all(replace_all(kSweepProgram, "PADC", third), "PAD", pad);
}

// The XPC pages the listing shows for the code of the source lines from the one that holds
// `from` up to the one that holds `to` (not included). Code past the window's first 4 KB that
// has not moved on to the next page yet is shown with the next page too.
std::set<std::string> listed_pages(const std::string &listing, const char *from, const char *to)
{
    static const std::regex code_line(R"(^\s*([0-9a-fA-F]{2}):[0-9a-fA-F]{4} )");
    std::set<std::string> pages;
    std::istringstream in(listing);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        const bool source = line.rfind("[", 0) == 0;
        if (source && line.find(from) != std::string::npos)
            inside = true;
        else if (source && inside && line.find(to) != std::string::npos)
            break;
        std::smatch m;
        if (inside && std::regex_search(line, m, code_line))
            pages.insert(m[1].str());
    }
    return pages;
}

// Where the page end falls in the constructs for one variant's code sizes: padding statements
// from `first` below `last`.
struct Sweep {
    ProcessorVariant variant;
    int first, last;
};
void PrintTo(const Sweep &s, std::ostream *os) { *os << s.variant.name; }

// About 20 paddings of the sweep: each program prints `expected`, and at least half of them
// have the code of the lines from `from` to `to` on two pages (else the sweep shows nothing:
// code of another size moves the page end, and the range with it).
void run_sweep(const fs::path &dir, const Sweep &sweep, std::string (*make)(int),
               const char *from, const char *to, const std::string &expected)
{
    const int step = (sweep.last - sweep.first) / 20 + 1;
    int straddling = 0, programs = 0;
    for (int n = sweep.first; n < sweep.last; n += step) {
        SCOPED_TRACE("padding " + std::to_string(n));
        ++programs;
        const fs::path file = dir / "sweep.c", image = dir / "sweep.bin";
        write_file(file, make(n));
        const ToolRun cc = run(dir, tool("kxcc"), std::string(sweep.variant.kxcc) + " --list -o '" +
                                                      image.string() + "' '" + file.string() + "'");
        ASSERT_EQ(cc.status, 0) << cc.err;
        if (listed_pages(read_file(dir / "sweep.lst"), from, to).size() > 1)
            ++straddling;
        const ToolRun program = run(dir, tool("kxrun"), std::string("--console ") +
                                                            sweep.variant.kxrun + " '" +
                                                            image.string() + "'");
        EXPECT_EQ(program.status, 0) << program.err;
        EXPECT_EQ(program.out, expected) << first_difference(program.out, expected);
    }
    EXPECT_GE(straddling * 2, programs)
        << "the page end fell inside the constructs for " << straddling << " of " << programs
        << " paddings: move this variant's range";
}

const Sweep kSweeps[] = {
    {kProcessorVariants[0], 230, 290}, {kProcessorVariants[1], 266, 330},
    {kProcessorVariants[2], 230, 290}, {kProcessorVariants[3], 266, 330},
    {kProcessorVariants[4], 404, 500}, {kProcessorVariants[5], 464, 578},
};

class PageEnd : public Folder, public ::testing::WithParamInterface<Sweep> {};

TEST_P(PageEnd, SweptAcrossTheConstructs)
{
    run_sweep(dir, GetParam(), sweep_program, "slice(88", "printf(\"|", kSweepOutput);
}

INSTANTIATE_TEST_SUITE_P(Processors, PageEnd, ::testing::ValuesIn(kSweeps),
                         [](const auto &i) { return std::string(i.param.variant.name); });

// ---- a cofunction's wait past the window's first 4 KB ----------------------------------------------

// One statement may run past the first 4 KB of the window before the next one moves the code
// on to the next page: a cofunction's waitfordone there suspends with the page its code runs
// with. outer(0) starts two(5, -1) and one(100), which end at k = 1 and 2 (v = 2, the second
// call ended last), yields once more and returns 2204 at k = 3; outer(4) likewise 2260 at k = 7.
const char kWaitProgram[] = R"(int G, pad, r1, r2;
xmem cofunc int two(int a, int b) { yield; return a + b; }
xmem cofunc int one(int a) { yield; yield; return a * 2; }
xmem cofunc int outer(int a) {
  int v;
  PAD
  v = waitfordone { r1 = two(a + G * 3 + (G ^ 5) - (G & 3) + G * 7, a - (G | 1)); r2 = one(a + G + 100); };
  yield;
  return v * 1000 + r1 + r2;
}
void main() {
  int k, r;
  for (k = 0; k < 8; k++) {
    G = k;
    costate { waitfordone { r = outer(k); } printf("%d ", r); }
    printf("|\n");
  }
}
)";

const char kWaitOutput[] = "|\n|\n|\n2204 |\n|\n|\n|\n2260 |\n";

std::string wait_program(int statements)
{
    std::string pad;
    for (int i = 0; i < statements; ++i)
        pad += "pad++; ";
    return replace_all(kWaitProgram, "PAD", pad);
}

// The Z180's cofunctions lie in root: only the Vireon's cross a page.
// With debug code the run-time pointer checks of a new project's options move the xmem code on
// by their table's page.
const Sweep kWaitSweeps[] = {
    {kProcessorVariants[0], 426, 464}, {kProcessorVariants[1], 510, 570},
    {kProcessorVariants[2], 426, 464}, {kProcessorVariants[3], 510, 570},
};

class CofunctionWait : public Folder, public ::testing::WithParamInterface<Sweep> {};

TEST_P(CofunctionWait, ResumesOnThePageItsCodeRunsWith)
{
    run_sweep(dir, GetParam(), wait_program, "v = waitfordone", "yield;", kWaitOutput);
}

INSTANTIATE_TEST_SUITE_P(Vireon, CofunctionWait, ::testing::ValuesIn(kWaitSweeps),
                         [](const auto &i) { return std::string(i.param.variant.name); });

// ---- a slice resumed from another call depth -----------------------------------------------------------

// A slice's body runs on the stack of the call that enters it, whichever call that is: F's slice
// is entered through G(n), n levels of G deep, each with 30 longs of its own that it sums after
// the call (G(n) = 435 (n + 1) + 15 n (n + 1)), and the body calls compute (9 more each time)
// and printf after each suspension. The passes enter it through G(0), G(3), G(3), G(1), G(0),
// G(2), G(4), G(4), G(0): resumed deeper, at the same depth and shallower than it was suspended.
const char kDepthProgram[] = R"(long gv;
int go, w;
int depth[9] = {0, 3, 3, 1, 0, 2, 4, 4, 0};
cofunc int cw(int x) { yield; return x + 1; }
long compute(long x) { unsigned char pad[10]; int i; for (i = 0; i < 10; i++) pad[i] = 100 + i; return x + pad[9] - 100; }
void F(void) {
  slice(200, 1) { gv = compute(gv); printf("a%ld ", gv); FIRST gv = compute(gv); printf("b%ld ", gv); SECOND printf("c "); }
}
long G(int n) {
  long loc[30], s;
  int i;
  for (i = 0; i < 30; i++) loc[i] = i + n;
  if (n > 0) s = G(n - 1); else { F(); s = 0; }
  for (i = 0; i < 30; i++) s += loc[i];
  return s;
}
int main() {
  int k;
  gv = 5;
  for (k = 0; k < 9; k++) { go = GO; printf("%ld\n", G(depth[k])); }
  return 0;
}
)";

struct DepthCase {
    const char *name;
    const char *first, *second;  // the statements after "a" and after "b"
    const char *go;              // go at pass k
    const char *printed;
};
const DepthCase kDepthCases[] = {
    // a, b and c at three entries each.
    {"yield", "yield;", "yield;", "0",
     "a14 435\nb23 1920\nc 1920\na32 900\nb41 435\nc 1395\na50 2475\nb59 2475\nc 435\n"},
    // go at odd passes: the waits hold on at even passes after a, at odd ones after b.
    {"waitfor", "waitfor(go);", "waitfor(!go);", "k % 2",
     "a14 435\nb23 1920\nc 1920\na32 b41 900\nc 435\na50 b59 1395\nc 2475\na68 b77 2475\nc 435\n"},
    // Each wait for cw ends at the entry after it began.
    {"waitfordone", "waitfordone { w = cw(w); } printf(\"w%d \", w);",
     "waitfordone { w = cw(w); } printf(\"w%d \", w);", "0",
     "a14 435\nw1 b23 1920\nw2 c 1920\na32 900\nw3 b41 435\nw4 c 1395\na50 2475\nw5 b59 2475\n"
     "w6 c 435\n"},
    // Aborted when resumed at passes 1 and 5: the next entry starts from the top.
    {"abort", "yield; if (go) abort;", "yield;", "k == 1 || k == 5",
     "a14 435\n1920\na23 1920\nb32 900\nc 435\na41 1395\nb50 2475\nc 2475\na59 435\n"},
    // An inner block's automatic lies below the entry's SP at the suspension: the resume puts it
    // back below the new entry's.
    {"block_held", "{ long u[3]; yield; }", "{ int v; yield; }", "0",
     "a14 435\nb23 1920\nc 1920\na32 900\nb41 435\nc 1395\na50 2475\nb59 2475\nc 435\n"},
};

class SliceDepth : public Folder, public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(SliceDepth, ResumesOnTheStackOfTheCallThatEntersIt)
{
    for (const DepthCase &c : kDepthCases) {
        std::string source = replace_all(kDepthProgram, "FIRST", c.first);
        source = replace_all(replace_all(source, "SECOND", c.second), "GO", c.go);
        expect_program_prints(dir, GetParam(), c.name, source, c.printed);
    }
    // As it was met: entered from main, then from G with its frame below main's.
    expect_program_prints(
        dir, GetParam(), "from_main_then_deeper",
        "long gv;\n"
        "long compute(long x) { unsigned char pad[10]; int i; for (i = 0; i < 10; i++) pad[i] = 100 + i;"
        " return x + pad[9] - 100; }\n"
        "void F(void) { slice(200, 1) { yield; gv = compute(gv); } }\n"
        "long G(void) { long loc[30], s; int i; for (i = 0; i < 30; i++) loc[i] = i; F(); s = 0;"
        " for (i = 0; i < 30; i++) s += loc[i]; return s; }\n"
        "int main() { long r; gv = 5; F(); r = G(); printf(\"%ld %ld\\n\", r, gv); return 0; }\n",
        "435 14\n");
}

INSTANTIATE_TEST_SUITE_P(Processors, SliceDepth, ::testing::ValuesIn(kRunVariants),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- an instance entered again from inside its own call ----------------------------------------------

// A cofunction that waits for itself (directly, through another cofunction, or through another
// index that comes back to the same instance) would start its running instance again over its
// own frame: the program ends with run-time error 229 (an invalid instance) instead of running
// wild. Other instances of the same cofunction may be waited for.
struct Reentry {
    const char *name;
    const char *source;
    const char *printed;  // what the program prints before it ends
    int status;           // kxrun's exit status: the run-time error, or 0
};
void PrintTo(const Reentry &c, std::ostream *os) { *os << c.name; }

const Reentry kReentries[] = {
    {"simple_waits_for_itself",
     "cofunc int tw(int a) { int r; r = 0; if (a > 0) { waitfordone { r = tw(a - 1); } } yield;"
     " return a + r; }\n"
     "void main() { int r, k; for (k = 0; k < 3; k++) costate { waitfordone { r = tw(3); }"
     " printf(\"%d\\n\", r); } }\n",
     "", 229},
    {"through_another_cofunction",
     "cofunc int ta(int a);\n"
     "cofunc int tb(int a) { int r; r = 0; if (a > 0) { waitfordone { r = ta(a - 1); } } yield;"
     " return a + r; }\n"
     "cofunc int ta(int a) { int r; r = 0; if (a > 0) { waitfordone { r = tb(a - 1); } } yield;"
     " return a + r; }\n"
     "void main() { int r, k; for (k = 0; k < 6; k++) { costate { waitfordone { r = ta(3); }"
     " printf(\"%d\\n\", r); } } }\n",
     "", 229},
    {"single_user_waits_for_itself",
     "xmem scofunc int su(int a) { int r; r = 0; if (a > 0) { waitfordone { r = su(a - 1); } }"
     " yield; return a + r; }\n"
     "void main() { int r, k; for (k = 0; k < 3; k++) costate { waitfordone { r = su(2); }"
     " printf(\"%d\\n\", r); } }\n",
     "", 229},
    {"index_comes_back_to_itself",
     "cofunc int tw[2](int a) { int r; r = 0; if (a > 0) { waitfordone { r = tw[0](a - 1); } }"
     " yield; return a + r; }\n"
     "void main() { int r, k; for (k = 0; k < 5; k++) { costate { waitfordone { r = tw[1](3); }"
     " printf(\"%d\\n\", r); } } }\n",
     "", 229},
    // tw[1](1) waits for tw[0](0): each ends after a yield, the outer one a pass later.
    {"other_index",
     "cofunc int tw[2](int a) { int r; r = 0; if (a > 0) { waitfordone { r = tw[0](a - 1); } }"
     " yield; return a + r; }\n"
     "void main() { int r, k; for (k = 0; k < 5; k++) { costate { waitfordone { r = tw[1](1); }"
     " printf(\"%d\\n\", r); } } }\n",
     "1\n", 0},
    // ta(1) waits for tb(0): both end in the pass after they started, ta's value 1.
    {"another_cofunction_once",
     "cofunc int ta(int a);\n"
     "cofunc int tb(int a) { int r; r = 0; if (a > 0) { waitfordone { r = ta(a - 1); } } yield;"
     " return a + r; }\n"
     "cofunc int ta(int a) { int r; r = 0; if (a > 0) { waitfordone { r = tb(a - 1); } } yield;"
     " return a + r; }\n"
     "void main() { int r, k; for (k = 0; k < 6; k++) { costate { waitfordone { r = ta(1); }"
     " printf(\"%d\\n\", r); } } }\n",
     "1\n1\n", 0},
};

class CofunctionReentry : public Folder, public ::testing::WithParamInterface<Reentry> {};

TEST_P(CofunctionReentry, EndsWithItsRunTimeError)
{
    const Reentry &c = GetParam();
    for (const ProcessorVariant &variant : kProcessorVariants) {
        SCOPED_TRACE(variant.name);
        const fs::path file = dir / "reentry.c", image = dir / "reentry.bin";
        write_file(file, c.source);
        const ToolRun cc = run(dir, tool("kxcc"), std::string(variant.kxcc) + " -o '" +
                                                      image.string() + "' '" + file.string() + "'");
        ASSERT_EQ(cc.status, 0) << cc.err;
        const ToolRun program = run(dir, tool("kxrun"), std::string("--console ") + variant.kxrun +
                                                            " '" + image.string() + "'");
        EXPECT_EQ(program.status, c.status) << program.err;
        EXPECT_EQ(program.out, c.printed) << first_difference(program.out, c.printed);
        if (c.status != 0) {
            EXPECT_NE(program.err.find("run-time error"), std::string::npos) << program.err;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, CofunctionReentry, ::testing::ValuesIn(kReentries),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- a slice left before it suspends, its old resume point at a colliding address -----------------

// A slice left by return, goto or break before it suspends is started from the top at its next
// entry: the start must leave no resume point behind. The yield's resume point of the run before
// stays in the state block otherwise, and at an address whose check byte is the one a start
// from the top writes (address low ^ high ^ page = 0xFF) the next entry goes on there. R's slice
// ends once (101), is left at once (k = 1), and must then run whole again: 202.
struct SliceLeave {
    const char *name;
    const char *body;  // R's body
};
const SliceLeave kSliceLeaves[] = {
    {"return", "    slice(40, 1) {\n        if (k == 1) return 1;\n        gv = gv + 1;\n"
               "        yield;\n        gv = gv + 100;\n        dn = 1;\n    }\n    return 0;\n"},
    {"goto", "    slice(40, 1) {\n        if (k == 1) goto out;\n        gv = gv + 1;\n"
             "        yield;\n        gv = gv + 100;\n        dn = 1;\n    }\n    return 0;\n"
             "out:\n    return 1;\n"},
    {"break", "    for (;;) {\n        slice(40, 1) {\n            if (k == 1) break;\n"
              "            gv = gv + 1;\n            yield;\n            gv = gv + 100;\n"
              "            dn = 1;\n        }\n        return 0;\n    }\n    return 1;\n"},
};

// `pad` zero bytes in a function in front of R move R's code.
std::string stale_resume_program(const SliceLeave &leave, int pad)
{
    std::string text = "void pad(void)\n{\n#asm\n";
    for (int at = 0; at < pad; at += 16) {
        text += "    db 0";
        for (int i = at + 1; i < pad && i < at + 16; ++i)
            text += ",0";
        text += "\n";
    }
    return text + "#endasm\n}\nlong gv; int k, dn;\nint R(void)\n{\n" + leave.body +
           "}\nint main()\n{\n    gv = 0; k = 0; dn = 0; while (!dn) R();\n    k = 1; R();\n"
           "    k = 0; dn = 0; while (!dn) R();\n    printf(\"%ld\\n\", gv);\n    return 0;\n}\n";
}

// The yield's resume point as the listing shows it: the address behind the call of
// __slice_yield, and its page (0 in root); nullopt when the listing has no such call.
struct CodePoint {
    unsigned page = 0, address = 0;
};
std::optional<CodePoint> yield_resume_point(const std::string &listing)
{
    static const std::regex call(
        R"(^\s*(?:([0-9a-fA-F]{2}):)?([0-9a-fA-F]{4}) ([0-9a-fA-F]+)\s+call\s+__slice_yield\b)");
    std::istringstream in(listing);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, call)) {
            CodePoint p;
            p.page = m[1].matched ? std::stoul(m[1].str(), nullptr, 16) : 0;
            p.address = std::stoul(m[2].str(), nullptr, 16) + m[3].str().size() / 2;
            return p;
        }
    }
    return std::nullopt;
}

// The first address from `from` on whose check byte, with the page, is the start's mark.
unsigned next_colliding_address(const CodePoint &from)
{
    unsigned a = from.address;
    while (((a & 0xFF) ^ (a >> 8) ^ from.page) != 0xFF)
        ++a;
    return a;
}

class StaleResume : public Folder, public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(StaleResume, SliceStartedFromTheTopHasNoResumePoint)
{
    const ProcessorVariant &variant = GetParam();
    for (const SliceLeave &leave : kSliceLeaves) {
        SCOPED_TRACE(leave.name);
        const fs::path file = dir / "stale.c", image = dir / "stale.bin";
        // The pad is searched: measured with one byte, then grown by what is missing to the
        // colliding address (code in front may change its size with the addresses: again).
        int pad = 1;
        bool colliding = false;
        for (int attempt = 0; attempt < 4 && !colliding; ++attempt) {
            write_file(file, stale_resume_program(leave, pad));
            const ToolRun cc = run(dir, tool("kxcc"), std::string(variant.kxcc) + " --list -o '" +
                                                          image.string() + "' '" +
                                                          file.string() + "'");
            ASSERT_EQ(cc.status, 0) << cc.err;
            const std::optional<CodePoint> point = yield_resume_point(read_file(dir / "stale.lst"));
            ASSERT_TRUE(point) << "no call of __slice_yield in the listing";
            const unsigned target = next_colliding_address(*point);
            colliding = target == point->address;
            if (!colliding)
                pad += static_cast<int>(target - point->address);
        }
        ASSERT_TRUE(colliding) << "no pad put the yield's resume point at a colliding address";
        SCOPED_TRACE("pad " + std::to_string(pad));
        const ToolRun program = run(dir, tool("kxrun"), std::string("--console ") +
                                                            variant.kxrun + " '" +
                                                            image.string() + "'");
        EXPECT_EQ(program.status, 0) << program.err;
        EXPECT_EQ(program.out, "202\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Processors, StaleResume, ::testing::ValuesIn(kRunVariants),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
