// A waitfordone that is an operand of a larger expression, compiled by kxcc and run by kxrun
// --console on every run variant (the Vireon 2000, the 3000 and the Z180, with and without debug
// code, the 3000 with separate instruction and data spaces, and a RAM load of each processor),
// each program as written, under "#memmap xmem" and under "#class static".
//
// - A costatement or cofunction that waits goes back to its end (its caller) at the stack depth
//   it was entered with, and is resumed at that depth: what the expression pushed before the
//   waitfordone (an element's address computed by a call or from a variable, the target of a
//   pointer, a left operand computed by a call, the element of a compound assignment) cannot
//   survive there. Such a waitfordone is refused, once, at its line, in a costatement, in a
//   costatement of a function with automatics, in one inside a slice, in a simple and in an
//   indexed cofunction.
// - Every neighbour that pushes nothing first (a plain assignment, a constant element or
//   member, a constant or variable left operand, a long or float left operand, a compound
//   assignment of a variable, waitforfirstdone) compiles and gives its value in all of those;
//   a slice, which keeps what its body holds, runs the refused shapes right too. So does a
//   waitfordone over pushed bytes whose calls never wait (cofunctions that never suspend, a
//   firsttime function): it is done in the pass that starts it.
#include "KxccSupport.h"

#include <string>
#include <vector>

namespace {

using namespace kxcc_test;

// cx yields once, then returns; a waitfordone of one call is 1 once that call returned. "I]"
// stands for the construct's own index into the globals.
const char *const kAccepted[] = {
    "x1[I] = waitfordone { r1[I] = cx(6); }",
    "a[I][2] = waitfordone cx(6);",
    "s[I].m[1] = waitfordone cx(7);",
    "x2[I] = 1 + waitfordone cx(6);",
    "x3[I] = y + waitfordone cx(6);",
    "lx[I] = ly + waitfordone cx(6);",
    "fx[I] = fy + waitfordone cx(6);",
    "x4[I] = 5; x4[I] += waitfordone cx(6);",
    "x5[I] = 10 + waitforfirstdone cx(7);",
};

// Each pushes before its waitfordone: refused outside slices, right inside one.
const char *const kPushing[] = {
    "a[I][idx()] = waitfordone cx(6);",
    "a[I][k] = waitfordone { r1[I] = cx(6); }",
    "x6[I] = idx() + waitfordone cx(6);",
    "*p[I] = waitfordone cx(6);",
    "s[I].m[k + 1] = waitfordone cx(6);",
    "ps[I]->m[0] = waitfordone cx(6);",
    "c[I][k] = 30; c[I][k] += waitfordone cx(6);",
};

// Each pushes before its waitfordone, whose calls never wait: a cofunction, a single-user and an
// indexed one that never suspend, a firsttime function. Nothing is lost; accepted everywhere.
const char *const kPushingNeverWaiting[] = {
    "z1[I][idx()] = waitfordone nx(6);",
    "z2[I] = idx() + waitfordone { z3[I] = nx(9); }",
    "z4[I][k] = waitfordone { z5[I][k] = su(6); }",
    "z6[I][k] = 10 + waitfordone ft(6);",
    "z6[I][idx()] = waitfordone { z7[I] = ni[1](6); }",
};

// The constructs: a costatement in main (0), one in a function with automatics (1), a simple
// cofunction (2), an indexed one (3), a slice (4), a costatement inside a slice (5).
constexpr int kConstructs = 6;

std::string body(int construct, bool pushing)
{
    std::string text;
    for (const char *line : kAccepted)
        text += "    " + std::string(line) + "\n";
    for (const char *line : kPushingNeverWaiting)
        text += "    " + std::string(line) + "\n";
    if (pushing)
        for (const char *line : kPushing)
            text += "    " + std::string(line) + "\n";
    return replace_all(text, "I]", std::to_string(construct) + "]");
}

// The program: every construct runs its body to its end once (its done flag set behind it), then
// each prints what its body stored. `pushing[c]` adds the pushing shapes to construct c.
std::string program(const bool (&pushing)[kConstructs])
{
    std::string s =
        "struct S { int m[3]; };\n"
        "struct S s[6], *ps[6];\n"
        "int a[6][4], c[6][4], x1[6], x2[6], x3[6], x4[6], x5[6], x6[6], r1[6], dn[6], ov[6];\n"
        "int y, k, *p[6];\n"
        "int z1[6][4], z2[6], z3[6], z4[6][4], z5[6][4], z6[6][4], z7[6];\n"
        "long lx[6], ly;\n"
        "float fx[6], fy;\n"
        "cofunc int cx(int n) { yield; return n - 5; }\n"
        "int idx(void) { return 3; }\n"
        "cofunc int nx(int n) { return n - 5; }\n"
        "scofunc int su(int n) { return n + 1; }\n"
        "cofunc int ni[2](int n) { return n * 2; }\n"
        "firsttime int ft(void *state, int a) { return a * 3; }\n"
        "int R1(int q)\n{\n  int loc;\n  long big;\n  loc = q; big = 7;\n  costate {\n" +
        body(1, pushing[1]) +
        "    dn[1] = loc + (int)big - 11;\n  }\n  return loc;\n}\n"
        "cofunc int C2(int q)\n{\n" +
        body(2, pushing[2]) +
        "  return q;\n}\n"
        "cofunc int C3[2](int q)\n{\n" +
        body(3, pushing[3]) +
        "  return q;\n}\n"
        "int main()\n{\n  int i, n;\n"
        "  y = 40; k = 1; ly = 70000L; fy = 2.5;\n"
        "  for (i = 0; i < 6; i++) { p[i] = &a[i][0]; ps[i] = &s[i]; }\n"
        "  for (n = 0; !dn[0] && n < 100; n++) {\n  costate {\n" +
        body(0, pushing[0]) +
        "    dn[0] = 1;\n  }\n  }\n"
        "  for (n = 0; !dn[1] && n < 100; n++) R1(5);\n"
        "  for (n = 0; !dn[2] && n < 100; n++) {\n"
        "  costate { ov[2] = waitfordone C2(11); dn[2] = 1; }\n  }\n"
        "  for (n = 0; !dn[3] && n < 100; n++) {\n"
        "  costate { ov[3] = waitfordone C3[1](11); dn[3] = 1; }\n  }\n"
        "  for (n = 0; !dn[4] && n < 100; n++) {\n  slice(200, 1) {\n" +
        body(4, pushing[4]) +
        "    dn[4] = 1;\n  }\n  }\n"
        "  for (n = 0; !dn[5] && n < 100; n++) {\n  slice(200, 1) {\n  costate {\n" +
        body(5, pushing[5]) +
        "    dn[5] = 1;\n  }\n  }\n  }\n"
        "  for (i = 0; i < 6; i++) {\n"
        "    printf(\"%d: %d %d %d %d %d %d %d \", i, dn[i], a[i][0], a[i][1], a[i][2], a[i][3],"
        " s[i].m[0], s[i].m[1]);\n"
        "    printf(\"%d %d %d %d %d %d %d %d \", s[i].m[2], x1[i], x2[i], x3[i], x4[i], x5[i],"
        " x6[i], r1[i]);\n"
        "    printf(\"%ld %d %d \", lx[i], (int)(fx[i] * 10), c[i][1]);\n"
        "    printf(\"%d %d %d %d %d %d %d %d\\n\", z1[i][3], z2[i], z3[i], z4[i][1], z5[i][1],"
        " z6[i][1], z6[i][3], z7[i]);\n"
        "  }\n  return 0;\n}\n";
    return s;
}

// What construct c prints: the accepted shapes' values, and the pushing ones' where it ran them.
std::string printed(int c, bool pushing)
{
    const std::string head = std::to_string(c) + ": 1 ";
    const std::string never_waiting = " 1 4 4 1 7 11 1 12\n";
    if (!pushing)
        return head + "0 0 1 0 0 1 0 1 2 41 6 11 0 1 70001 35 0" + never_waiting;
    return head + "1 1 1 1 1 1 1 1 2 41 6 11 4 1 70001 35 31" + never_waiting;
}

class WaitfordoneHeld : public Folder, public ::testing::WithParamInterface<ConcurrentRunVariant> {
protected:
    std::string options()
    {
        const ConcurrentRunVariant &v = GetParam();
        std::string o = v.kxcc;
        if (v.ram) {
            write_file(dir / "ram.kxp", "[Compiler Options]\nBIOS Memory Mode=1\n");
            o += " --project '" + (dir / "ram.kxp").string() + "'";
        }
        return o;
    }
};

// The pushing shapes in the slice, everything else accepted: no message, and every value right.
TEST_P(WaitfordoneHeld, NeighboursAndSlicesRunRight)
{
    const bool pushing[kConstructs] = {false, false, false, false, true, false};
    std::string expected;
    for (int c = 0; c < kConstructs; ++c)
        expected += printed(c, pushing[c]);
    for (const DirectivePlacement &p : kDirectivePlacements) {
        SCOPED_TRACE(p.name);
        const fs::path file = dir / "held.c", image = dir / "held.bin";
        write_file(file, p.head + program(pushing));
        const ToolRun cc =
            run(dir, tool("kxcc"), options() + " -o '" + image.string() + "' '" + file.string() + "'");
        ASSERT_EQ(cc.status, 0) << cc.err;
        EXPECT_EQ(cc.err.find("rror"), std::string::npos) << cc.err;
        const ToolRun run_result = run(dir, tool("kxrun"), std::string("--console ") +
                                                               GetParam().kxrun + " '" +
                                                               image.string() + "'");
        EXPECT_EQ(run_result.status, 0) << run_result.err;
        EXPECT_EQ(run_result.out, expected) << first_difference(run_result.out, expected);
    }
}

// The lines of `source` (from 1) that hold one of the pushing shapes of construct c.
std::vector<int> pushing_lines(const std::string &source, int c)
{
    std::vector<std::string> texts;
    for (const char *line : kPushing)
        texts.push_back(replace_all(line, "I]", std::to_string(c) + "]"));
    std::vector<int> lines;
    int number = 1;
    for (std::size_t at = 0; at < source.size(); ++number) {
        const std::size_t end = std::min(source.find('\n', at), source.size());
        const std::string line = source.substr(at, end - at);
        for (const std::string &text : texts)
            if (line.find(text) != std::string::npos)
                lines.push_back(number);
        at = end + 1;
    }
    return lines;
}

// The pushing shapes in each construct that cannot keep them: exactly one message at each of
// their lines, and no other error.
TEST_P(WaitfordoneHeld, PushingShapesAreRefusedOnceAtTheirLine)
{
    const std::string message = "A waitfordone cannot wait inside an expression that holds values "
                                "on the stack: they would be lost while it waits.";
    for (const int c : {0, 1, 2, 3, 5}) {
        bool pushing[kConstructs] = {};
        pushing[c] = true;
        for (const DirectivePlacement &p : kDirectivePlacements) {
            SCOPED_TRACE(std::string(p.name) + " construct " + std::to_string(c));
            const std::string source = p.head + program(pushing);
            const fs::path file = dir / "refused.c";
            write_file(file, source);
            const ToolRun cc = run(dir, tool("kxcc"), options() + " -o '" +
                                                          (dir / "refused.bin").string() + "' '" +
                                                          file.string() + "'");
            EXPECT_NE(cc.status, 0);
            std::vector<int> said;
            for (std::size_t at = cc.err.find("error "); at != std::string::npos;
                 at = cc.err.find("error ", at + 1)) {
                const std::size_t end = cc.err.find('\n', at);
                const std::string line = cc.err.substr(at, end - at);
                EXPECT_NE(line.find(message), std::string::npos) << line;
                const std::size_t colon = line.find("refused.c:");
                ASSERT_NE(colon, std::string::npos) << line;
                said.push_back(std::stoi(line.substr(colon + 10)));
            }
            const std::vector<int> lines = pushing_lines(source, c);
            ASSERT_EQ(lines.size(), std::size(kPushing));
            EXPECT_EQ(said, lines) << cc.err;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, WaitfordoneHeld, ::testing::ValuesIn(kConcurrentRunVariants),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
