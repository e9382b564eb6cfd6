// Concurrent bodies left by a jump (return, break, continue, goto) and entered again, compiled by
// kxcc and run by kxrun --console on every run variant (the Vireon 2000, the 3000 and the Z180,
// with and without debug code, the 3000 with separate instruction and data spaces, and a RAM
// load of each processor), each program as written, under "#memmap xmem" and under "#class
// static"; each must print what the library's rules give (CONTRACT.md, "Resume points"),
// worked out by hand beside each program.
//
// - A waitfor stores its resume point at its test, passing or not, and with it what resuming
//   there needs: a slice left by a jump after a waitfor passed inside a block of automatics (or
//   after a suspension inside the block, the waitfor behind it) goes on at the waitfor with the
//   bytes its body holds there, not with the count of its last suspension. The same bodies in
//   costatements, whose blocks' automatics have storage of their own.
// - A waitfordone that is done (a call aborted, the first return of an assigning
//   waitforfirstdone) leaves no pass open: entered again at an earlier waitfordone, the construct
//   runs none of that one's calls again (its cofunction, which had returned, is not started from
//   the top with new arguments).
// - A slice entered again after a jump puts back the bytes its buffer kept at its last
//   suspension: a block's automatic a costatement nested in it reads has that suspension's value.
// - An aborted call counts as ended: a single-user cofunction aborted in a resumed pass of its
//   waitfordone is not taken again when the body is entered again there, as an ordinary one is
//   not run.
#include "KxccSupport.h"

#include <string>
#include <vector>

namespace {

using namespace kxcc_test;

class LeftByJump : public Folder, public ::testing::WithParamInterface<ConcurrentRunVariant> {
protected:
    // Compiles `source` under each placement for this variant without a message, runs it and
    // expects status 0 and `expected` printed.
    void expect_prints(const std::string &name, const std::string &source,
                       const std::string &expected)
    {
        const ConcurrentRunVariant &v = GetParam();
        std::string options = v.kxcc;
        if (v.ram) {
            write_file(dir / "ram.kxp", "[Compiler Options]\nBIOS Memory Mode=1\n");
            options += " --project '" + (dir / "ram.kxp").string() + "'";
        }
        for (const DirectivePlacement &p : kDirectivePlacements) {
            SCOPED_TRACE(name + " " + p.name);
            const fs::path file = dir / (name + ".c"), image = dir / (name + ".bin");
            write_file(file, p.head + source);
            const ToolRun cc = run(dir, tool("kxcc"), options + " -o '" + image.string() + "' '" +
                                                          file.string() + "'");
            ASSERT_EQ(cc.status, 0) << cc.err;
            EXPECT_EQ(cc.err.find("rror"), std::string::npos) << cc.err;
            const ToolRun program = run(dir, tool("kxrun"), std::string("--console ") + v.kxrun +
                                                                " '" + image.string() + "'");
            EXPECT_EQ(program.status, 0) << program.err;
            EXPECT_EQ(program.out, expected) << first_difference(program.out, expected);
        }
    }
};

// ---- a waitfor passed, then a jump out --------------------------------------------------------------

// The bodies: gv goes 1 (then a suspension), 10 more at the next entry, where the waitfor passes
// and, with k == 1, the body is left by LEAVE; entered again with k == 0 it goes on at the
// waitfor: 100 more and done at the first entry, "111 1". Started from the top instead it would
// print more; entered with the count of an earlier suspension it stops with a run-time error or
// runs on without end (the loop's bound of 10 prints n).
struct Body {
    const char *name;
    const char *text;
};
const Body kBodies[] = {
    // The waitfor inside a block of automatics, the suspension before it outside.
    {"waitfor_in_block",
     "gv[I] = gv[I] + 1;\n yield;\n"
     " { unsigned char blk[16]; gv[I] = gv[I] + 10; waitfor(1); if (k == 1) LEAVE; }\n"
     " gv[I] = gv[I] + 100;\n dn[I] = 1;\n"},
    // The suspension inside the block, the waitfor behind it outside.
    {"yield_in_block",
     "gv[I] = gv[I] + 1;\n { unsigned char blk[16]; yield; gv[I] = gv[I] + 10; }\n"
     " waitfor(1); if (k == 1) LEAVE;\n gv[I] = gv[I] + 100;\n dn[I] = 1;\n"},
    // Blocks in blocks, the waitfor deeper than the suspension, its condition computed.
    {"nested_blocks",
     "gv[I] = gv[I] + 1;\n { long u[3]; yield;\n"
     " { char w[5]; gv[I] = gv[I] + 10; waitfor(gv[I] > 0); if (k == 1) LEAVE; } }\n"
     " gv[I] = gv[I] + 100;\n dn[I] = 1;\n"},
};

// How the function around the construct (CONSTRUCT) is left: LEAVE is the jump.
struct Leave {
    const char *name;
    const char *function;
    const char *jump;
};
const Leave kLeaves[] = {
    {"return", "int RI(void)\n{\n CONSTRUCT\n return 0;\n}\n", "return 1"},
    {"goto", "int RI(void)\n{\n CONSTRUCT\n return 0;\nout:\n return 1;\n}\n", "goto out"},
    {"break", "int RI(void)\n{\n for (;;) {\n CONSTRUCT\n return 0;\n }\n return 1;\n}\n",
     "break"},
    {"continue",
     "int RI(void)\n{\n int m;\n for (m = 0; m < 2; m++) {\n if (m == 1) return 1;\n"
     " CONSTRUCT\n return 0;\n }\n return 1;\n}\n",
     "continue"},
};

// Every body left by every jump, each in a construct of its own ("slice(64, 1)" or "costate"),
// driven one after the other by main.
std::string waitfor_program(const char *construct, std::string &expected)
{
    std::string functions, calls;
    int i = 0;
    for (const Body &b : kBodies)
        for (const Leave &l : kLeaves) {
            const std::string index = std::to_string(i++);
            const std::string body =
                replace_all(replace_all(b.text, "LEAVE", l.jump), "I]", index + "]");
            functions += replace_all(replace_all(l.function, "CONSTRUCT",
                                                 std::string(construct) + " {\n " + body + " }"),
                                     "RI", "R" + index);
            const std::string name = std::string(b.name) + "_" + l.name;
            calls += " k = 1; R" + index + "(); R" + index + "();\n k = 0; n = 0;\n while (!dn[" +
                     index + "] && n < 10) { R" + index + "(); n++; }\n printf(\"" + name +
                     " %ld %d\\n\", gv[" + index + "], n);\n";
            expected += name + " 111 1\n";
        }
    const std::string count = std::to_string(i);
    return "long gv[" + count + "];\nint k, n, dn[" + count + "];\n" + functions +
           "int main()\n{\n" + calls + " return 0;\n}\n";
}

TEST_P(LeftByJump, SliceGoesOnAtThePassedWaitforWithItsStack)
{
    std::string expected;
    const std::string source = waitfor_program("slice(64, 1)", expected);
    expect_prints("slice_waitfor", source, expected);
}

TEST_P(LeftByJump, CostatementGoesOnAtThePassedWaitfor)
{
    std::string expected;
    const std::string source = waitfor_program("costate", expected);
    expect_prints("costate_waitfor", source, expected);
}

// ---- a waitfordone done without suspending, then a jump out ------------------------------------------

// R: c0 prints and yields (pass 0), returns 10 at pass 1 ("A1,10"); c1 aborts at once ("B-1"),
// and R is left. From pass 2 on R goes on at the first waitfordone, done: c0 is not run again
// (no "c0"), its value the last one done in the block (-1); c1 is called anew and aborts.
// S, a slice: d0 likewise ("D1,10"); d3 returns at once, first of its waitforfirstdone, its value
// assigned (n + 2); d2 is never started. Entered again at d0's waitfordone, d0 does not run.
const char kWaitfordoneProgram[] = R"(int k, n, r1, r2, r3, v1, v2, f;
cofunc int c0(int a) { printf("c0 "); yield; return a; }
cofunc int c1(int a) { if (a >= 0) abort; return a; }
cofunc int d0(int a) { printf("d0 "); yield; return a; }
cofunc int d2(int a) { printf("d2 "); yield; return a + 1; }
cofunc int d3(int a) { return a + 2; }
int R(void)
{
    costate {
        v1 = waitfordone { r1 = c0(n); }
        printf("A%d,%d ", v1, r1);
        v2 = waitfordone { r2 = c1(n); }
        printf("B%d ", v2);
        if (k == 1) return 1;
        printf("never ");
    }
    return 0;
}
int S(void)
{
    slice(96, 1) {
        v1 = waitfordone { r1 = d0(n); }
        printf("D%d,%d ", v1, r1);
        f = waitforfirstdone { r2 = d3(n); r3 = d2(n); }
        printf("F%d,%d ", f, r2);
        if (k == 1) return 1;
        printf("never ");
    }
    return 0;
}
int main()
{
    int i;
    k = 1;
    for (i = 0; i < 4; i++) { n = i + 10; R(); S(); printf("|\n"); }
    return 0;
}
)";

const char kWaitfordoneOutput[] = "c0 d0 |\n"
                                  "A1,10 B-1 D1,10 F1,13 |\n"
                                  "A-1,10 B-1 D1,10 F1,14 |\n"
                                  "A-1,10 B-1 D1,10 F1,15 |\n";

TEST_P(LeftByJump, EnteredAgainAtADoneWaitfordoneRunsNoneOfItsCalls)
{
    expect_prints("waitfordone", kWaitfordoneProgram, kWaitfordoneOutput);
}

// ---- an aborted call of a resumed pass, then a jump out --------------------------------------------

// Each cofunction prints, yields (pass 0) and aborts at pass 1 (its argument is below 100): the
// waitfordone's value -1, the variable untouched (7); the body is left. Entered again at that
// waitfordone from pass 2 on, the aborted call is not run: a single-user cofunction (su, sv) as
// an ordinary one (cu, cv), in costatements and in slices that hold a block's bytes there.
const char kAbortProgram[] = R"(int k, n, r1, r2, r3, r4, v1, v2, v3, v4;
scofunc int su(int a) { printf("s%d ", a); yield; if (a < 100) abort; return a; }
cofunc int cu(int a) { printf("c%d ", a); yield; if (a < 100) abort; return a; }
scofunc int sv(int a) { printf("t%d ", a); yield; if (a < 100) abort; return a; }
cofunc int cv(int a) { printf("d%d ", a); yield; if (a < 100) abort; return a; }
int R1(void)
{
    costate {
        v1 = waitfordone { r1 = su(n); }
        printf("S%d,%d ", v1, r1);
        if (k == 1) return 1;
    }
    return 0;
}
int R2(void)
{
    costate {
        v2 = waitfordone { r2 = cu(n); }
        printf("C%d,%d ", v2, r2);
        if (k == 1) return 1;
    }
    return 0;
}
int Q1(void)
{
    slice(96, 1) {
        { unsigned char held[6]; v3 = waitfordone { r3 = sv(n); } }
        printf("T%d,%d ", v3, r3);
        if (k == 1) return 1;
    }
    return 0;
}
int Q2(void)
{
    slice(96, 1) {
        { unsigned char held[6]; v4 = waitfordone { r4 = cv(n); } }
        printf("D%d,%d ", v4, r4);
        if (k == 1) return 1;
    }
    return 0;
}
int main()
{
    int i;
    k = 1; r1 = r2 = r3 = r4 = 7;
    for (i = 0; i < 4; i++) { n = i + 10; R1(); R2(); Q1(); Q2(); printf("|\n"); }
    return 0;
}
)";

const char kAbortOutput[] = "s10 c10 t10 d10 |\n"
                            "S-1,7 C-1,7 T-1,7 D-1,7 |\n"
                            "S-1,7 C-1,7 T-1,7 D-1,7 |\n"
                            "S-1,7 C-1,7 T-1,7 D-1,7 |\n";

TEST_P(LeftByJump, AnAbortedCallIsNotTakenAgain)
{
    expect_prints("aborted", kAbortProgram, kAbortOutput);
}

// ---- a slice entered again after a jump: the bytes of its last suspension ----------------------

// A costatement nested in a slice reads the automatic k of the slice's block. Pass 0: k = 1, then
// the yield suspends (its buffer keeps k == 1). Pass 1: resumed behind the yield, logs 1, sets
// k = 2 and leaves by "continue". Pass 2: entered again behind that yield with the bytes the
// buffer kept at the suspension, so k is 1 again: logs 1 (2 had the bytes of the jump been
// kept), then 102 behind.
TEST_P(LeftByJump, SliceEnteredAgainPutsBackTheBytesOfItsLastSuspension)
{
    const std::string source = "int log_[8];\n"
                               "int n, g;\n"
                               "int main()\n"
                               "{\n"
                               "    int pass, i;\n"
                               "    for (pass = 0; pass < 3; pass++) {\n"
                               "        slice(100, 1) {\n"
                               "            {\n"
                               "                auto int k;\n"
                               "                costate { k = 1; }\n"
                               "                yield;\n"
                               "                costate { log_[n++] = k; k = 2; }\n"
                               "                if (g == 0) {\n"
                               "                    g = 1;\n"
                               "                    continue;\n"
                               "                }\n"
                               "                costate { log_[n++] = k + 100; }\n"
                               "                yield;\n"
                               "            }\n"
                               "        }\n"
                               "    }\n"
                               "    for (i = 0; i < n; i++)\n"
                               "        printf(\"%d \", log_[i]);\n"
                               "    printf(\"\\n\");\n"
                               "    return 0;\n"
                               "}\n";
    expect_prints("slice_kept_bytes", source, "1 1 102 \n");
}

INSTANTIATE_TEST_SUITE_P(Variants, LeftByJump, ::testing::ValuesIn(kConcurrentRunVariants),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
