// Ordinary code inside the concurrent constructs, compiled by kxcc and run by kxrun --console on
// every processor variant (the 3000 with separate instruction and data spaces too), with and
// without debug code, as written and under "#useix", "#memmap xmem" and "#class static"; each
// program must print what its plain reading gives.
//
// - A cofunction's IX holds its instance, and a slice runs on a stack of its own: the bytes a
//   call leaves on the stack (a structure it returns) and the address pushed under them are
//   reached from SP, never through IX. Structures a call returns are assigned to automatics,
//   globals, elements, members and through pointers inside cofunctions, indexed and single-user
//   ones, near frames of 128 and 256 bytes, in slices and costatements.
// - An indexed cofunction without parameters or automatics of its own keeps the automatics of
//   its inner blocks in its instance, across a yield too.
// - One cofunction instance called twice in one waitfordone runs each call to its end when the
//   cofunction never suspends, and is refused at the second call when it can; a firsttime
//   function in waitfordone ends as it returns.
// - A cofunction returns a structure; "p = c ? mk(a) : q" of two structures has C's meaning
//   whichever branch a call gives; a function name in brackets is called, also a cofunction's
//   in waitfordone; a firsttime function's structure in waitfordone is refused with a message.
// - Long and float arithmetic, structures by value and calls through every kind of pointer
//   inside cofunctions.
#include "KxccSupport.h"

#include <string>
#include <vector>

namespace {

using namespace kxcc_test;

// The program of the shapes: structure results stored every way inside a cofunction,
// the frames near 128 and 256 bytes, indexed cofunctions whose automatics lie in inner blocks
// only, a single-user one, cofunctions returning structures (stored, dropped, nested in another
// cofunction), the conditional of structures and the bracketed function names.
const char kCofunctionProgram[] =
    "struct pt { int x; int y; };\n"
    "struct in2 { int a; struct pt in; };\n"
    "struct pt g;\n"
    "struct pt arr[3];\n"
    "struct in2 s;\n"
    "int gi;\n"
    "struct pt mk(int a) { struct pt t; t.x = a; t.y = a + 1; return t; }\n"
    "int sq(int v) { return v * v; }\n"
    "int g11(int v) { return v + 11; }\n"
    "cofunc int cf(int a) {\n"
    "  struct pt p; struct pt *ptr;\n"
    "  p = mk(a); g = mk(a);\n"
    "  ptr = &arr[2];\n"
    "  *ptr = mk(a + 1);\n"
    "  arr[1] = mk(a + 2);\n"
    "  s.in = mk(a + 3);\n"
    "  yield;\n"
    "  return p.x * 100 + g.y + arr[2].x + arr[1].y + s.in.x;\n"
    "}\n"
    "cofunc int cb(int a) {\n"
    "  char pad[120];\n"
    "  struct pt p;\n"
    "  pad[0] = 1; pad[119] = 2;\n"
    "  p = mk(a);\n"
    "  yield;\n"
    "  p.y = p.y + pad[0] + pad[119];\n"
    "  return p.x + p.y;\n"
    "}\n"
    "cofunc int cc(int a) {\n"
    "  char pad[250];\n"
    "  struct pt p;\n"
    "  pad[0] = 1; pad[249] = 2;\n"
    "  p = mk(a);\n"
    "  yield;\n"
    "  return p.x + p.y + pad[249];\n"
    "}\n"
    "cofunc int f1[2]() { { int a; a = 5; a = a + g11(a); return a; } }\n"
    "cofunc int f2[2]() { { int a; a = 5; yield; a = a + g11(a) * 4; return a; } }\n"
    "cofunc int f3[2]() { { struct pt q; int b; q = mk(3); b = 2; yield; { long l; l = 100000L; l = l / 2 + q.y; return (int)(l - 49000L) + b; } } }\n"
    "scofunc int su(int a) { struct pt p; p = mk(a); yield; return p.x + p.y; }\n"
    "cofunc struct pt cs(int a) { struct pt t; t.x = a; yield; t.y = a * 2; return t; }\n"
    "cofunc struct pt cs2(int a) { yield; return mk(a + 1); }\n"
    "cofunc int nest(int a) { struct pt p; waitfordone { p = cs(a); } return p.x * 10 + p.y; }\n"
    "int main() {\n"
    "  int r, r2, r3, r4, r5, r6, r7, r8, c;\n"
    "  struct pt p, q;\n"
    "  q.x = 50; q.y = 60;\n"
    "  while (!gi) {\n"
    "  costate {\n"
    "    waitfordone { r = cf(7); }\n"
    "    printf(\"%d\\n\", r);\n"
    "    waitfordone { r = cb(3); r2 = cc(4); }\n"
    "    printf(\"%d %d\\n\", r, r2);\n"
    "    waitfordone { r3 = f1[0](); r4 = f1[1](); }\n"
    "    printf(\"%d %d\\n\", r3, r4);\n"
    "    waitfordone { r3 = f2[0](); r4 = f2[1](); }\n"
    "    printf(\"%d %d\\n\", r3, r4);\n"
    "    waitfordone { r5 = f3[1](); }\n"
    "    printf(\"%d\\n\", r5);\n"
    "    waitfordone { r6 = su(9); }\n"
    "    printf(\"%d\\n\", r6);\n"
    "    waitfordone { p = cs(7); }\n"
    "    printf(\"%d %d\\n\", p.x, p.y);\n"
    "    waitfordone { cs(8); }\n"
    "    waitfordone { q = cs2(20); }\n"
    "    printf(\"%d %d\\n\", q.x, q.y);\n"
    "    waitfordone { arr[0] = cs(5); }\n"
    "    printf(\"%d %d\\n\", arr[0].x, arr[0].y);\n"
    "    waitfordone { r7 = nest(3); }\n"
    "    printf(\"%d\\n\", r7);\n"
    "    q.x = 50; q.y = 60;\n"
    "    for (c = 0; c < 2; c++) {\n"
    "      p = c ? mk(4) : q;\n"
    "      printf(\"%d %d \", p.x, p.y);\n"
    "      p = c ? q : mk(4);\n"
    "      printf(\"%d %d \", p.x, p.y);\n"
    "      p = c ? mk(1) : mk(2);\n"
    "      printf(\"%d %d \", p.x, p.y);\n"
    "      r8 = (c ? mk(9) : q).y;\n"
    "      printf(\"%d\\n\", r8);\n"
    "    }\n"
    "    printf(\"%d %d\\n\", (sq)(4), (mk)(3).y);\n"
    "    gi = 1;\n"
    "  }\n"
    "  }\n"
    "  return 0;\n"
    "}\n"
    "";
const char kCofunctionOutput[] =
    "736\n"
    "10 11\n"
    "21 21\n"
    "69 69\n"
    "1006\n"
    "19\n"
    "7 14\n"
    "21 22\n"
    "5 10\n"
    "36\n"
    "50 60 4 5 2 3 60\n"
    "4 5 50 60 1 2 10\n"
    "16 4\n"
    "";

// A slice and a costatement in a function whose frame is large enough for IX under "#useix":
// structure results, the conditional of structures and a bracketed name in the slice (which
// runs on its own stack), inner block automatics across a yield in the costatement.
const char kSliceProgram[] =
    "struct pt { int x; int y; };\n"
    "struct pt mk(int a) { struct pt t; t.x = a; t.y = a + 1; return t; }\n"
    "int g11(int v) { return v + 11; }\n"
    "long lmul(long a, int b) { return a * b; }\n"
    "float fh(float f) { return f / 2; }\n"
    "int out[8];\n"
    "int k, m;\n"
    "struct pt gp, gq, ga[3];\n"
    "long gl;\n"
    "void work(int base) {\n"
    "  struct pt w;\n"
    "  int big[70];\n"
    "  m = base;\n"
    "  big[69] = 3;\n"
    "  for (k = 0; k < 4; k++) {\n"
    "    slice(400, 40) {\n"
    "      gp = mk(m + 1); out[0] = gp.x + gp.y + 3; gl = lmul(100000L, 3) / 1000; out[0] = out[0] + (int)gl;\n"
    "      gq = k > 100 ? mk(1) : gp; out[1] = gq.y + (int)(fh(9.0) * 2);\n"
    "      gq = k < 100 ? mk(1) : gp; out[4] = gq.y + (mk)(2).x;\n"
    "      yield;\n"
    "      waitfor(k >= 0);\n"
    "      ga[k & 1] = mk(8); out[5] = ga[k & 1].x + ga[k & 1].y + (k < 100 ? mk(2) : gp).y;\n"
    "    }\n"
    "    costate {\n"
    "      { int c; struct pt r; c = 4; r = mk(c); yield; out[2] = r.x * 10 + r.y + c; }\n"
    "      w = mk(m + 2);\n"
    "      out[3] = w.x + big[69];\n"
    "    }\n"
    "  }\n"
    "}\n"
    "int main() {\n"
    "  work(5);\n"
    "  printf(\"%d %d %d %d %d %d\\n\", out[0], out[1], out[2], out[3], out[4], out[5]);\n"
    "  return 0;\n"
    "}\n"
    "";
const char kSliceOutput[] =
    "316 16 49 10 4 20\n"
    "";

// Long and float arithmetic, structures by value as arguments and results, members of the
// structures calls return and calls through pointers (variable, element, member, returned,
// dereferenced, bracketed name) inside cofunctions; indexed ones with 128- and 256-byte frames.
const char kArithmeticProgram[] =
    "struct pt { int x; int y; };\n"
    "struct big { long l; float f; struct pt p; char c[3]; };\n"
    "struct pt mk(int a) { struct pt t; t.x = a; t.y = a + 1; return t; }\n"
    "struct big mkb(long l) { struct big b; b.l = l; b.f = 1.5; b.p = mk((int)l); b.c[1] = 7; return b; }\n"
    "int sum(struct pt p) { return p.x + p.y; }\n"
    "long lsum(struct big b) { return b.l + b.p.y + b.c[1]; }\n"
    "int dbl(int v) { return v * 2; }\n"
    "struct fns { int (*f)(int); } fs;\n"
    "int (*pf)(int);\n"
    "int (*af[2])(int);\n"
    "int (*getf(int k))(int) { return af[k & 1]; }\n"
    "int rs[16];\n"
    "cofunc long cl(int a) {\n"
    "  long l; float f; struct big b; struct pt p;\n"
    "  l = 70000L * a;\n"
    "  yield;\n"
    "  f = a * 1.25;\n"
    "  b = mkb(l / 1000);\n"
    "  p = b.p;\n"
    "  yield;\n"
    "  rs[0] = sum(mk(a)) + sum(p);\n"
    "  rs[1] = (int)lsum(mkb(5L)) + (int)lsum(b);\n"
    "  rs[2] = pf(a) + af[1](a) + fs.f(a) + getf(1)(a) + (*pf)(a) + (dbl)(a);\n"
    "  rs[3] = mk(a).y + mkb(3L).p.x + (int)(mkb(9L).f * 2) + mkb(2L).c[1];\n"
    "  rs[4] = (int)(f * 4) + (a > 2 ? mk(a) : p).x;\n"
    "  return l + (long)f + b.l;\n"
    "}\n"
    "cofunc int cx[2](int a) {\n"
    "  char pad[124];\n"
    "  struct pt p;\n"
    "  long l;\n"
    "  pad[123] = 5;\n"
    "  p = mk(a);\n"
    "  l = a * 100000L;\n"
    "  yield;\n"
    "  rs[5 + a] = p.x + p.y + pad[123] + (int)(l / 100000L) + sum(mk(a));\n"
    "  return rs[5 + a];\n"
    "}\n"
    "cofunc int cy[2](int a) {\n"
    "  char pad[252];\n"
    "  struct pt p;\n"
    "  pad[251] = 5; pad[0] = 1;\n"
    "  yield;\n"
    "  p = mk(a);\n"
    "  { struct pt q; q = mk(a + 1); yield; rs[8 + a] = p.x + q.y + pad[251] + pad[0]; }\n"
    "  return rs[8 + a];\n"
    "}\n"
    "scofunc float sf(float x) { struct pt p; p = mk(3); yield; return x * p.y; }\n"
    "int main() {\n"
    "  long r; int i, j, done; float f;\n"
    "  pf = dbl; af[0] = dbl; af[1] = dbl; fs.f = dbl;\n"
    "  done = 0;\n"
    "  while (!done) {\n"
    "    costate {\n"
    "      waitfordone { r = cl(3); }\n"
    "      waitfordone { i = cx[0](0); j = cx[1](1); }\n"
    "      printf(\"%ld %d %d\\n\", r, i, j);\n"
    "      waitfordone { i = cy[0](0); j = cy[1](1); }\n"
    "      waitfordone { f = sf(2.5); }\n"
    "      printf(\"%d %d %.2f\\n\", i, j, f);\n"
    "      done = 1;\n"
    "    }\n"
    "  }\n"
    "  for (i = 0; i < 11; i++) printf(\"%d \", rs[i]);\n"
    "  printf(\"\\n\");\n"
    "  return 0;\n"
    "}\n"
    "";
const char kArithmeticOutput[] =
    "210213 7 12\n"
    "8 10 10.00\n"
    "428 446 36 17 18 7 12 0 8 10 0 \n"
    "";

// The indexed cofunction without parameters or automatics of its own: its block's automatic
// survives the push of a call's argument and a yield.
const char kIndexedBlockProgram[] =
    "int g(int v) { return v + 11; }\n"
    "cofunc int f[2]() { { int a; a = 5; a = a + g(a); return a; } }\n"
    "cofunc int h[2]() { { int a; a = 5; yield; a = a + g(a) * 4; return a; } }\n"
    "int main() {\n"
    "  int r, s, t, u, done;\n"
    "  done = 0;\n"
    "  while (!done) {\n"
    "    costate {\n"
    "      waitfordone { r = f[0](); s = f[1](); }\n"
    "      waitfordone { t = h[0](); u = h[1](); }\n"
    "      printf(\"%d %d %d %d\\n\", r, s, t, u);\n"
    "      done = 1;\n"
    "    }\n"
    "  }\n"
    "  return 0;\n"
    "}\n";
const char kIndexedBlockOutput[] = "21 21 69 69\n";

// Cofunction names in brackets inside waitfordone: simple, single-user and indexed ones, their
// values assigned or dropped.
const char kBracketedCalleeProgram[] =
    "int r1, r2, r3, fin;\n"
    "cofunc int cf(int a) { yield; return a * 3; }\n"
    "cofunc int cg(int a) { yield; return a * 5; }\n"
    "cofunc int ci[2](int a) { yield; return a + 100; }\n"
    "scofunc int su(int a) { yield; return a - 1; }\n"
    "cofunc int side(int a) { yield; r3 = a; return 0; }\n"
    "int main() {\n"
    "  while (!fin) {\n"
    "  costate {\n"
    "    waitfordone { r1 = (cf)(7); r2 = ((cg))(8); }\n"
    "    printf(\"%d %d\\n\", r1, r2);\n"
    "    waitfordone { (side)(9); }\n"
    "    printf(\"%d\\n\", r3);\n"
    "    waitfordone { r1 = (su)(5); r2 = (ci[1])(4); }\n"
    "    printf(\"%d %d\\n\", r1, r2);\n"
    "    waitfordone (cf)(2);\n"
    "    fin = 1;\n"
    "  }\n"
    "  }\n"
    "  return 0;\n"
    "}\n";
const char kBracketedCalleeOutput[] = "21 40\n9\n4 104\n";

// Different cofunctions, and different instances of an indexed one (however the constant index
// is written), called in one waitfordone each run their own call.
const char kDistinctInstancesProgram[] =
    "int r1, r2, r3, fin;\n"
    "cofunc int cf(int a) { yield; return a * 2; }\n"
    "cofunc int cg(int a) { yield; yield; return a * 3; }\n"
    "cofunc int ci[3](int a) { yield; return a * 5; }\n"
    "scofunc int su(int a) { yield; return a - 1; }\n"
    "int main() {\n"
    "  while (!fin) {\n"
    "  costate {\n"
    "    waitfordone { r1 = cf(7); r2 = cg(8); r3 = su(4); }\n"
    "    printf(\"%d %d %d\\n\", r1, r2, r3);\n"
    "    waitfordone { r1 = ci[0](7); r2 = ci[ 1 ](8); r3 = (ci[0x2])(9); }\n"
    "    printf(\"%d %d %d\\n\", r1, r2, r3);\n"
    "    waitfordone { r1 = cf(1); r2 = ci[1](2); }\n"
    "    waitfordone { r3 = cf(3); }\n"
    "    printf(\"%d %d %d\\n\", r1, r2, r3);\n"
    "    fin = 1;\n"
    "  }\n"
    "  }\n"
    "  return 0;\n"
    "}\n";
const char kDistinctInstancesOutput[] = "14 24 3\n35 40 45\n2 10 6\n";

// One instance called twice (or three times) in one waitfordone by a cofunction that never
// suspends: each call runs to its end in the pass that starts it, one after the other. So do an
// aborted one, one that waits for another that never suspends, and one whose yield lies in a
// costatement of its own (which suspends the costatement, not the cofunction).
const char kSameInstanceProgram[] =
    "int a, b, c, t, fin;\n"
    "cofunc int cf(int x) { t = t + x; return x * 2; }\n"
    "scofunc int su(int x) { return x + 100; }\n"
    "cofunc int ci[2](int x) { int k; k = x * 3; return k; }\n"
    "cofunc int ab(int x) { if (x > 1) abort; return x; }\n"
    "cofunc int cw(int x) { int r; waitfordone { r = cf(x); } return r + 1; }\n"
    "cofunc int cs(int x) { costate { yield; t = t + 1000; } return x - 1; }\n"
    "int main() {\n"
    "  int r;\n"
    "  while (!fin) {\n"
    "    costate {\n"
    "      waitfordone { a = cf(1); b = cf(2); cf(3); }\n"
    "      printf(\"%d %d %d\\n\", a, b, t);\n"
    "      waitfordone { a = su(1); b = su(2); }\n"
    "      printf(\"%d %d\\n\", a, b);\n"
    "      waitfordone { a = ci[1](4); b = (ci[ 0x1 ])(5); c = ci[0](6); }\n"
    "      printf(\"%d %d %d\\n\", a, b, c);\n"
    "      a = 0; b = 0;\n"
    "      r = waitfordone { a = ab(1); b = ab(2); };\n"
    "      printf(\"%d %d %d\\n\", a, b, r);\n"
    "      r = waitfordone { a = cw(3); b = cw(4); };\n"
    "      printf(\"%d %d %d %d\\n\", a, b, r, t);\n"
    "      r = waitfordone { a = cs(3); b = cs(4); };\n"
    "      printf(\"%d %d %d %d\\n\", a, b, r, t);\n"
    "      a = 0; b = 0;\n"
    "      r = waitforfirstdone { a = cf(7); b = cf(8); };\n"
    "      printf(\"%d %d %d\\n\", a, b, r);\n"
    "      fin = 1;\n"
    "    }\n"
    "  }\n"
    "  return 0;\n"
    "}\n";
const char kSameInstanceOutput[] =
    "2 4 6\n101 102\n12 15 18\n1 0 -2\n7 9 2 13\n2 3 2 1013\n14 0 1\n";

// A firsttime function called in waitfordone ends as it returns: its value is assigned (of its
// own type or converted), it runs once however many passes the construct takes, it counts as
// the first call to end of a waitforfirstdone, and a cofunction whose waitfordone calls one
// does not suspend for it.
const char kFirstTimeProgram[] =
    "int r, s, n, v, r2, fin;\n"
    "long lv;\n"
    "firsttime int ft(void *state, int a) { n++; return a * 3; }\n"
    "firsttime long fl(void *state, int a) { n++; return a * 100000L; }\n"
    "firsttime char fc(void *state, int a) { n++; return a + 1; }\n"
    "cofunc int cf(int x) { yield; yield; return x * 2; }\n"
    "cofunc int cw(int x) { waitfordone { r2 = ft(x); } return r2 + 1; }\n"
    "int main() {\n"
    "  while (!fin) {\n"
    "    costate {\n"
    "      v = waitfordone { r = ft(7); };\n"
    "      printf(\"%d %d %d\\n\", r, v, n);\n"
    "      v = waitfordone { r = ft(8); s = cf(5); };\n"
    "      printf(\"%d %d %d %d\\n\", r, s, v, n);\n"
    "      v = waitforfirstdone { s = cf(6); r = ft(9); };\n"
    "      printf(\"%d %d %d %d\\n\", r, s, v, n);\n"
    "      waitfordone { lv = fl(3); }\n"
    "      waitfordone { ft(4); }\n"
    "      waitfordone { r = fc(4); }\n"
    "      printf(\"%ld %d %d\\n\", lv, r, n);\n"
    "      r = 0;\n"
    "      waitfordone { r = cw(5); s = cf(1); cw(6); }\n"
    "      printf(\"%d %d %d\\n\", r, s, n);\n"
    "      v = waitfordone { r = ft(1); s = ft(2); };\n"
    "      printf(\"%d %d %d %d\\n\", r, s, v, n);\n"
    "      fin = 1;\n"
    "    }\n"
    "  }\n"
    "  return 0;\n"
    "}\n";
const char kFirstTimeOutput[] =
    "21 1 1\n24 10 2 2\n27 10 2 3\n300000 5 6\n16 2 8\n3 6 2 10\n";

struct Program {
    const char *name;
    const char *source;
    const char *output;
};

const Program kPrograms[] = {
    {"cofunctions", kCofunctionProgram, kCofunctionOutput},
    {"slice", kSliceProgram, kSliceOutput},
    {"arithmetic", kArithmeticProgram, kArithmeticOutput},
    {"indexed_block", kIndexedBlockProgram, kIndexedBlockOutput},
    {"bracketed_callee", kBracketedCalleeProgram, kBracketedCalleeOutput},
    {"distinct_instances", kDistinctInstancesProgram, kDistinctInstancesOutput},
    {"same_instance_runs_to_end", kSameInstanceProgram, kSameInstanceOutput},
    {"firsttime_in_waitfordone", kFirstTimeProgram, kFirstTimeOutput},
};

struct Setting {
    const char *name;
    const char *head;
};

const Setting kSettings[] = {
    {"as_written", ""},
    {"useix", "#useix\n"},
    {"memmap_xmem", "#memmap xmem\n"},
    {"class_static", "#class static\n"},
};

// Every processor variant, and the 3000 with separate instruction and data spaces.
std::vector<ProcessorVariant> variants()
{
    std::vector<ProcessorVariant> all(std::begin(kProcessorVariants), std::end(kProcessorVariants));
    all.push_back({"v3000_separate", "--cpu 3000 --separate-id", "--cpu 3000"});
    all.push_back({"v3000_separate_nodebug", "--cpu 3000 --nodebug --separate-id", "--cpu 3000"});
    return all;
}

class CofunctionBodies : public Folder, public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(CofunctionBodies, RunAsPlainCodeDoes)
{
    for (const Program &p : kPrograms)
        for (const Setting &s : kSettings)
            expect_program_prints(dir, GetParam(), std::string(p.name) + "_" + s.name,
                                  std::string(s.head) + p.source, p.output);
}

INSTANTIATE_TEST_SUITE_P(Processors, CofunctionBodies, ::testing::ValuesIn(variants()),
                         [](const auto &i) { return std::string(i.param.name); });

// What the dialect refuses says so once, and nothing compiles into a program that runs wild.
struct Refusal {
    const char *name;
    const char *source;
    int line;
    const char *message = "Operands and/or operator incompatible.";
};
void PrintTo(const Refusal &r, std::ostream *os) { *os << r.name; }

const char kRefusalHead[] =
    "struct pt { int x; int y; };\n"
    "struct qq { int a; };\n"
    "struct pt mk(int a) { struct pt t; t.x = a; t.y = a + 1; return t; }\n"
    "struct qq mq(int a) { struct qq t; t.a = a; return t; }\n"
    "cofunc struct pt cs(int a) { struct pt t; t.x = a; t.y = 1; yield; return t; }\n"
    "firsttime struct pt ft(void *state, int a) { struct pt t; t.x = a; t.y = 2; return t; }\n"
    "int main() {\n"
    "  int c, r; struct pt p; struct qq q;\n"
    "  c = 1; r = 0;\n";

const Refusal kRefusals[] = {
    {"conditional_structure_and_other_structure", "  p = c ? mk(1) : q;\n", 10},
    {"conditional_structure_and_int", "  r = c ? mk(1) : 5;\n", 10},
    {"conditional_two_structure_types", "  p = c ? mk(1) : mq(2);\n", 10},
    {"cofunction_structure_to_other_structure",
     "  while (!r) { costate { waitfordone { q = cs(3); } r = 1; } }\n", 10},
    {"cofunction_structure_to_int",
     "  while (!r) { costate { waitfordone { r = cs(3); } r = 1; } }\n", 10},
    // A firsttime function is an ordinary one: the construct cannot keep the structure it
    // returns across its passes.
    {"firsttime_structure_assigned_in_waitfordone",
     "  while (!r) { costate { waitfordone { p = ft(3); } r = 1; } }\n", 10,
     "A firsttime function returning a structure cannot be called in waitfordone."},
    {"firsttime_structure_dropped_in_waitfordone",
     "  while (!r) { costate { waitfordone { ft(3); } r = 1; } }\n", 10,
     "A firsttime function returning a structure cannot be called in waitfordone."},
};

class StructureRefusals : public Folder, public ::testing::WithParamInterface<Refusal> {};

TEST_P(StructureRefusals, AreSaidOnceAtTheirLine)
{
    const Refusal &r = GetParam();
    const fs::path file = dir / "refused.c";
    write_file(file, std::string(kRefusalHead) + r.source + "  return 0;\n}\n");
    const ToolRun cc = run(dir, tool("kxcc"), "--cpu 3000 -o '" + (dir / "refused.bin").string() +
                                                  "' '" + file.string() + "'");
    EXPECT_NE(cc.status, 0);
    const std::string message =
        "refused.c:" + std::to_string(r.line) + ":";
    std::size_t count = 0;
    for (std::size_t at = cc.err.find("error "); at != std::string::npos;
         at = cc.err.find("error ", at + 1))
        ++count;
    EXPECT_EQ(count, 1u) << cc.err;
    EXPECT_NE(cc.err.find(message), std::string::npos) << cc.err;
    EXPECT_NE(cc.err.find(r.message), std::string::npos) << cc.err;
}

INSTANTIATE_TEST_SUITE_P(All, StructureRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto &i) { return std::string(i.param.name); });

// One instance called twice in one waitfordone by a cofunction that can suspend: the second call
// would start the first one's instance again, and the construct would wait for ever (or, in a
// waitforfirstdone, assign the second call's value to the first call's variable). Refused once,
// at the second call's line, on every processor; whether the cofunction can suspend is known
// from its own yield or waitfor, or from a cofunction it waits for, also one defined further on.
const char kSharedHead[] =
    "cofunc int cf(int a) { yield; return a * 2; }\n"
    "cofunc int cw(int a) { waitfor(a > 0); return a; }\n"
    "cofunc int ci[2](int a) { yield; return a * 5; }\n"
    "scofunc int su(int a) { yield; return a - 1; }\n"
    "cofunc int outer(int a);\n"
    "cofunc int inner(int a);\n"
    "int main() {\n"
    "  int c, r;\n"
    "  c = 1; r = 0;\n";
const char kSharedTail[] =
    "  return 0;\n"
    "}\n"
    "cofunc int outer(int a) { int v; waitfordone { v = inner(a); } return v; }\n"
    "cofunc int inner(int a) { yield; return a; }\n";

const Refusal kSharedRefusals[] = {
    {"simple_cofunction_twice",
     "  while (!r) { costate { waitfordone { c = cf(7);\n    r = cf(8); } r = 1; } }\n", 11,
     "Cofunction cf can wait and is called twice in one waitfordone"},
    {"waiting_cofunction_twice_values_dropped",
     "  while (!r) { costate { waitfordone { cw(7); (cw)(8); } r = 1; } }\n", 10,
     "Cofunction cw can wait and is called twice in one waitfordone"},
    {"indexed_cofunction_same_index_spelled_apart",
     "  while (!r) { costate { waitfordone { c = ci[1](7); ci[0](1);\n\n    r = ci[ 0x1 ](8); } r = 1; } }\n",
     12, "Cofunction ci[1] can wait and is called twice in one waitfordone"},
    {"single_user_cofunction_twice",
     "  while (!r) { costate { waitfordone { c = su(7);\n    r = su(8); } r = 1; } }\n", 11,
     "Cofunction su can wait and is called twice in one waitfordone"},
    {"simple_cofunction_twice_in_waitforfirstdone",
     "  while (!r) { costate { waitforfirstdone { c = cf(7);\n    r = cf(8); } r = 1; } }\n", 11,
     "Cofunction cf can wait and is called twice in one waitfordone"},
    {"waits_for_a_suspending_cofunction_defined_further_on",
     "  while (!r) { costate { waitfordone { c = outer(7);\n    r = outer(8); } r = 1; } }\n", 11,
     "Cofunction outer can wait and is called twice in one waitfordone"},
    // The second call waits for the instance the first one started.
    {"second_call_waits_for_the_first_calls_instance",
     "  while (!r) { costate { waitfordone { c = inner(7);\n    r = outer(8); } r = 1; } }\n", 11,
     "Cofunction inner can wait and is called twice in one waitfordone"},
};

class SharedInstanceRefusals : public Folder, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SharedInstanceRefusals, AreSaidOnceAtTheSecondCall)
{
    const Refusal &r = GetParam();
    const fs::path file = dir / "shared.c";
    write_file(file, std::string(kSharedHead) + r.source + kSharedTail);
    for (const char *cpu : {"2000", "3000", "z180"}) {
        SCOPED_TRACE(cpu);
        const ToolRun cc = run(dir, tool("kxcc"), std::string("--cpu ") + cpu + " -o '" +
                                                      (dir / "shared.bin").string() + "' '" +
                                                      file.string() + "'");
        EXPECT_NE(cc.status, 0);
        std::size_t count = 0;
        for (std::size_t at = cc.err.find("error "); at != std::string::npos;
             at = cc.err.find("error ", at + 1))
            ++count;
        EXPECT_EQ(count, 1u) << cc.err;
        EXPECT_NE(cc.err.find("shared.c:" + std::to_string(r.line) + ":"), std::string::npos)
            << cc.err;
        EXPECT_NE(cc.err.find(r.message), std::string::npos) << cc.err;
    }
}

INSTANTIATE_TEST_SUITE_P(All, SharedInstanceRefusals, ::testing::ValuesIn(kSharedRefusals),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
