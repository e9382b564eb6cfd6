// Indexed cofunction calls whose index reads automatics and parameters, compiled by kxcc and run
// by kxrun --console on every run variant (the Vireon 2000, the 3000 with and without separate
// instruction and data spaces and the Z180, with and without debug code, and a RAM load of
// each), as written, under "#memmap xmem", "#class static" and "#useix".
//
// An index's code runs when its call has pushed the arguments: what it reads on the stack lies
// that much deeper than where the index is written. Each row's calls of one waitfordone take
// every instance of their cofunction at once, so an index read from a wrong place lands past the
// last instance or on one busy already (run-time error 229 either way); an index that calls a
// function hands it the values it read, which the function checks.
#include "KxccSupport.h"

#include <string>

namespace {

using namespace kxcc_test;

// What every row may use: `check` counts an index value that is not the one wanted.
const char kCommon[] = R"(struct pair { int x; int y; };
struct wide { long l; int w[3]; char c; };
int wrong;
int check(int v, int want) { if (v != want) wrong++; return v; }
int gap(int a, int b) { return a > b ? a - b : b - a; }
int mix(long a, struct wide s, int b) { return (int)(a - s.l) + s.w[1] + b; }
)";

// One row: its text ("@" stands for the row's name, the prefix of everything it declares), the
// call main makes of it, and what it prints.
struct IndexShape {
    const char *name;
    const char *text;
    const char *call;
    const char *expected;
};

const IndexShape kShapes[] = {
    // Each pass of the loop enters the costatement once; its calls end at the second, when it
    // prints; the third starts them again.
    {"automatic",
     "cofunc int @c[2](int a) { yield; return a; }\n"
     "void @(void)\n{\n int i, k, m, pass;\n i = 0;\n for (pass = 0; pass < 4; pass++)\n"
     "  costate { waitfordone { k = @c[i](9); m = @c[i + 1](7); } printf(\"@ %d %d\\n\", k, m); }\n}\n",
     "@();", "automatic 9 7\nautomatic 9 7\n"},
    {"parameters",
     "cofunc int @c[3](int a) { yield; yield; return a * 2; }\n"
     "void @(int p, int q)\n{\n int k, m, r, done;\n done = 0;\n while (!done)\n"
     "  costate { waitfordone { k = @c[p](1); m = @c[q](2); r = @c[q - p + 3](3); }\n"
     "   printf(\"@ %d %d %d\\n\", k, m, r); done = 1; }\n}\n",
     "@(2, 0);", "parameters 2 4 6\n"},
    {"several_automatics",
     "cofunc int @c[4](int a) { int t; t = a; yield; return t + 1; }\n"
     "void @(void)\n{\n int i, j, h, k, m, r, s, done;\n i = 3; j = 1; h = 2; done = 0;\n"
     " while (!done)\n  costate { waitfordone { k = @c[i * j - h](10); m = @c[(i + j + h) % 4](20);\n"
     "   r = @c[h - j - 1](30); s = @c[i](40); }\n"
     "   printf(\"@ %d %d %d %d\\n\", k, m, r, s); done = 1; }\n}\n",
     "@();", "several_automatics 11 21 31 41\n"},
    {"index_calls",
     "cofunc int @c[3](int a) { yield; return a; }\n"
     "void @(int p)\n{\n int i, j, k, m, r, done;\n i = 2; j = 1; done = 0;\n while (!done)\n"
     "  costate { waitfordone { k = @c[check(i, 2)](5); m = @c[gap(i, p)](6);\n"
     "   r = @c[check(gap(j, p), 0)](7); }\n"
     "   printf(\"@ %d %d %d %d\\n\", k, m, r, wrong); done = 1; }\n}\n",
     "@(1);", "index_calls 5 6 7 0\n"},
    {"large_arguments",
     "cofunc long @c[2](long a, struct wide s, int b) { yield; return a + s.l + s.w[2] + s.c + b; }\n"
     "void @(void)\n{\n struct wide st; long v, u; int i, j, done;\n"
     " st.l = 100000L; st.w[0] = 1; st.w[1] = 2; st.w[2] = 3; st.c = 4; i = 1; j = 0; done = 0;\n"
     " while (!done)\n  costate { waitfordone { v = @c[i](200000L, st, 5); u = @c[j](-1L, st, i); }\n"
     "   printf(\"@ %ld %ld\\n\", v, u); done = 1; }\n}\n",
     "@();", "large_arguments 300012 100007\n"},
    {"many_arguments",
     "cofunc int @c[3](int a, long b, char c, int d, unsigned e, long f)\n"
     "{ yield; return a + (int)b + c + d + (int)e + (int)f; }\n"
     "void @(int p)\n{\n int i, j, k, m, r, done;\n long lv;\n i = 0; j = 2; lv = 70000L; done = 0;\n"
     " while (!done)\n  costate { waitfordone { k = @c[i](1, 2L, 3, 4, 5, lv - 69994L);\n"
     "   m = @c[j](i, lv - 69990L, 'a', p, 6u, 7L); r = @c[p](j, 1L, 1, 1, 1u, lv / 70000L); }\n"
     "   printf(\"@ %d %d %d\\n\", k, m, r); done = 1; }\n}\n",
     "@(1);", "many_arguments 21 121 7\n"},
    // The call that ends first settles a waitforfirstdone: its number (1 up) is the value.
    {"first_done",
     "cofunc int @c[2](int a) { int n; for (n = 0; n < a; n++) yield; return a; }\n"
     "void @(int p)\n{\n int i, k, m, f, done;\n i = 1; k = m = 0; done = 0;\n while (!done)\n"
     "  costate { f = waitforfirstdone { k = @c[i](3); m = @c[p - i](1); }\n"
     "   printf(\"@ %d %d %d\\n\", f, k, m); done = 1; }\n}\n",
     "@(1);", "first_done 2 0 1\n"},
    {"single_user",
     "scofunc int @c[2](int a) { yield; return a + 1; }\n"
     "void @(int p)\n{\n int i, k, m, done;\n i = p; done = 0;\n while (!done)\n"
     "  costate { waitfordone { k = @c[i](4); m = @c[i - 1](5); }\n"
     "   printf(\"@ %d %d\\n\", k, m); done = 1; }\n}\n",
     "@(1);", "single_user 5 6\n"},
    {"in_cofunction",
     "cofunc int @c[2](int a) { yield; return a; }\n"
     "cofunc int @o(int p) { int i, k, m; i = p; waitfordone { k = @c[i](5); m = @c[p - 1](6); }\n"
     " return k * 10 + m; }\n"
     "void @(void)\n{\n int r, done;\n done = 0;\n while (!done)\n"
     "  costate { waitfordone { r = @o(1); } printf(\"@ %d\\n\", r); done = 1; }\n}\n",
     "@();", "in_cofunction 56\n"},
    // The frame is over 255 bytes: automatics are reached through an address made from SP.
    {"large_frame",
     "cofunc int @c[3](int a) { yield; return a; }\n"
     "void @(int p)\n{\n char big[300]; int i, k, m, r, done; char after[40];\n"
     " big[7] = 2; after[3] = 1; i = 0; done = 0;\n while (!done)\n"
     "  costate { waitfordone { k = @c[big[7]](p); m = @c[after[3]](p + 1); r = @c[i](p + 2); }\n"
     "   printf(\"@ %d %d %d\\n\", k, m, r); done = 1; }\n}\n",
     "@(3);", "large_frame 3 4 5\n"},
    {"members_and_pointers",
     "cofunc int @c[4](int a) { yield; return a; }\n"
     "void @(void)\n{\n struct pair pr; int arr[3]; int *ip; int h, k, m, r, s, done;\n"
     " pr.x = 3; pr.y = 0; arr[0] = 2; arr[1] = 7; arr[2] = 1; h = 2; ip = &h; done = 0;\n"
     " while (!done)\n  costate { waitfordone { k = @c[pr.y](1); m = @c[arr[*ip]](2);\n"
     "   r = @c[*ip](3); s = @c[pr.x](4); }\n"
     "   printf(\"@ %d %d %d %d\\n\", k, m, r, s); done = 1; }\n}\n",
     "@();", "members_and_pointers 1 2 3 4\n"},
    {"char_and_long",
     "cofunc int @c[3](int a) { yield; return a; }\n"
     "void @(void)\n{\n unsigned char ch; long lv; int t, k, m, r, done;\n"
     " ch = 2; lv = 65536L; done = 0;\n while (!done)\n"
     "  costate { waitfordone { k = @c[ch](1); m = @c[lv](2); r = @c[t = ch - 1](3); }\n"
     "   printf(\"@ %d %d %d %d\\n\", k, m, r, t); done = 1; }\n}\n",
     "@();", "char_and_long 1 2 3 1\n"},
    {"conditional_and_comma",
     "cofunc int @c[3](int a) { yield; return a; }\n"
     "void @(int p)\n{\n int i, t, k, m, r, done;\n i = 1; done = 0;\n while (!done)\n"
     "  costate { waitfordone { k = @c[p ? i : 2](1); m = @c[(t = i, t + p)](2);\n"
     "   r = @c[i > p ? 1 : 0](3); }\n"
     "   printf(\"@ %d %d %d\\n\", k, m, r); done = 1; }\n}\n",
     "@(1);", "conditional_and_comma 1 2 3\n"},
    {"index_over_lines",
     "cofunc int @c[2](int a) { yield; return a; }\n"
     "void @(int p)\n{\n int i, k, m, done;\n i = 0; done = 0;\n while (!done)\n"
     "  costate { waitfordone { k = @c[i +\n   p](8); m = @c[\n   i](9); }\n"
     "   printf(\"@ %d %d\\n\", k, m); done = 1; }\n}\n",
     "@(1);", "index_over_lines 8 9\n"},
    // The index calls a function with a structure and a long: its own arguments go on top of
    // the cofunction's.
    {"index_call_with_large_arguments",
     "cofunc int @c[2](int a, long b) { yield; return a + (int)b; }\n"
     "void @(void)\n{\n struct wide st; long lv; int i, k, m, done;\n"
     " st.l = 5L; st.w[1] = 1; lv = 5L; i = 0; done = 0;\n while (!done)\n"
     "  costate { waitfordone { k = @c[mix(lv, st, i)](1, lv); m = @c[check(i, 0)](2, 3L); }\n"
     "   printf(\"@ %d %d %d\\n\", k, m, wrong); done = 1; }\n}\n",
     "@();", "index_call_with_large_arguments 6 5 0\n"},
    // The costatement is named by an automatic pointer to its state: the context each call
    // pushes is read from the stack behind the arguments and the runtime's words.
    {"pointer_context",
     "cofunc int @c[2](int a) { yield; return a; }\n"
     "cofunc int @s(int a, long b) { yield; return a + (int)b; }\n"
     "scofunc int @u(int a) { yield; return a * 3; }\n"
     "CoData @b;\n"
     "void @(void)\n{\n CoData *cp; int i, k, m, r, pass;\n"
     " cp = &@b; *(char *)cp = 2; i = 1;\n for (pass = 0; pass < 4; pass++)\n"
     "  costate cp always_on { waitfordone { k = @c[i](9); m = @s(7, 1L); r = @u(i + 1); }\n"
     "   printf(\"@ %d %d %d\\n\", k, m, r); }\n}\n",
     "@();", "pointer_context 9 8 6\npointer_context 9 8 6\n"},
    // A slice's block automatics, set by one costatement nested in it, index in another.
    {"costatement_in_slice",
     "cofunc int @c[2](int a) { yield; return a; }\n"
     "int @k, @m, @done;\n"
     "void @(void)\n{\n while (!@done)\n"
     "  slice(200, 1) { { auto int z; auto long pad;\n   costate { z = 1; pad = 0L; }\n"
     "   costate { waitfordone { @k = @c[z](3); @m = @c[z - 1 + (int)pad](4); }\n"
     "    printf(\"@ %d %d\\n\", @k, @m); @done = 1; } } }\n}\n",
     "@();", "costatement_in_slice 3 4\n"},
    // A block's automatics around the construct (a costatement's own blocks keep theirs
    // elsewhere).
    {"in_block",
     "cofunc int @c[2](int a) { yield; return a; }\n"
     "void @(void)\n{\n int k, m, done;\n done = 0;\n"
     " { long pad; int z; z = 1; pad = 0L;\n  while (!done)\n"
     "   costate { waitfordone { k = @c[z](3); m = @c[z - 1 + (int)pad](4); }\n"
     "    printf(\"@ %d %d\\n\", k, m); done = 1; } }\n}\n",
     "@();", "in_block 3 4\n"},
};

// The program of every row, and what it prints.
std::string shapes_program(std::string &expected)
{
    std::string text = kCommon, calls;
    for (const IndexShape &s : kShapes) {
        text += replace_all(s.text, "@", s.name);
        calls += " " + replace_all(s.call, "@", s.name) + "\n";
        expected += s.expected;
    }
    return text + "int main()\n{\n" + calls + " return 0;\n}\n";
}

struct IndexPlacement {
    const char *name;
    const char *head;
};
const IndexPlacement kIndexPlacements[] = {
    {"plain", ""},
    {"memmap_xmem", "#memmap xmem\n"},
    {"class_static", "#class static\n"},
    {"useix", "#useix\n"},
};

class IndexedCofunction : public Folder,
                          public ::testing::WithParamInterface<ConcurrentRunVariant> {};

TEST_P(IndexedCofunction, IndexReadsItsOperandsWhereItsCodeRuns)
{
    const ConcurrentRunVariant &v = GetParam();
    std::string options = v.kxcc;
    if (v.ram) {
        write_file(dir / "ram.kxp", "[Compiler Options]\nBIOS Memory Mode=1\n");
        options += " --project '" + (dir / "ram.kxp").string() + "'";
    }
    std::string expected;
    const std::string source = shapes_program(expected);
    for (const IndexPlacement &p : kIndexPlacements) {
        SCOPED_TRACE(p.name);
        const fs::path file = dir / "shapes.c", image = dir / "shapes.bin";
        write_file(file, p.head + source);
        const ToolRun cc = run(dir, tool("kxcc"),
                               options + " -o '" + image.string() + "' '" + file.string() + "'");
        ASSERT_EQ(cc.status, 0) << cc.err;
        EXPECT_EQ(cc.err.find("rror"), std::string::npos) << cc.err;
        const ToolRun program =
            run(dir, tool("kxrun"), std::string("--console ") + v.kxrun + " '" + image.string() + "'");
        EXPECT_EQ(program.status, 0) << program.err;
        EXPECT_EQ(program.out, expected) << first_difference(program.out, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, IndexedCofunction, ::testing::ValuesIn(kConcurrentRunVariants),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
