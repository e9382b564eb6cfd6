// A comment left open in a body read over (its function refused) is named as the one mistake it
// is beside the refusal, not taken for the body's "{" left unmatched; and what the one-message
// refusals of the last cascades leave alone compiles without a word and
// runs: declarations at the start of blocks (a typedef's name among them, and a name of one in a
// cast and sizeof), character constants holding the characters that end a call's list, a string
// holding ";" and "(" in a call, "##" between two pieces of a body, function-like macros, an
// object-like macro of a bracketed name called through a pointer, a body with quotes of both
// kinds, a prototype and its definition apart, known mnemonics and labels, one-line asm and C lines
// inside a function, and a top-level C line's for statement with its block. An initialised local
// without a class written is refused with a detail that names it and the class that made it auto.
#include "KxccSupport.h"

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kxcc_test;

constexpr const char *kNeighbours =
    "#define SQ(x) ((x)*(x))\n"
    "#define REG(n) reg ## n\n"
    "#define ONE (1)\n"
    "#define CALLF (fp)\n"
    "#define MSG \"it's \\\"q\\\"\"\n"
    "#define QUOTE '\"'\n"
    "typedef int num;\n"
    "int reg1, reg2;\n"
    "int g, s, lab_hits;\n"
    "int (*fp)(int);\n"
    "int triple(int a);\n"
    "int f(int v) { return v; }\n"
    "int two(int a, int b) { return a * 100 + b; }\n"
    "int triple(int a)\n"
    "{\n"
    "    return a * 3;\n"
    "}\n"
    "#asm\n"
    "    c for (g = 0; g < 3; g++) { s = s + g; }\n"
    "#endasm\n"
    "int main()\n"
    "{\n"
    "    num k;\n"
    "    int t, u;\n"
    "    g = 1;\n"
    "    {\n"
    "        num inner;\n"
    "        inner = 4;\n"
    "        g = g + inner;\n"
    "    }\n"
    "    k = (num)2 + sizeof(num);\n"
    "    REG(1) = SQ(3);\n"
    "    REG(2) = ONE + 1;\n"
    "    fp = triple;\n"
    "    t = CALLF(5);\n"
    "    u = f(')') + f(';') + two(1, ',') + f('\\'');\n"
    "    asm nop\n"
    "    asm c lab_hits = lab_hits + 1;\n"
    "#asm\n"
    "    ld hl, 2\n"
    "lab:\n"
    "    inc hl\n"
    "    c lab_hits = lab_hits + 10;\n"
    "#endasm\n"
    "    for (t = t; k < 10; k++) {\n"
    "        int w;\n"
    "        w = k;\n"
    "        s = s + w;\n"
    "    }\n"
    "    printf(\"%d %d %d %d %d %d %s %c %d %d\\n\", g, k, reg1, reg2, t, u, MSG, QUOTE,\n"
    "           lab_hits, s);\n"
    "    printf(\"a;b(c\\n\");\n"
    "    return 0;\n"
    "}\n";

class KxccCascadeNeighbours : public Folder,
                              public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(KxccCascadeNeighbours, CompileCleanAndRun)
{
    expect_program_prints(dir, GetParam(), "neighbours", kNeighbours,
                          "5 10 9 2 15 283 it's \"q\" \" 11 39\na;b(c\n");
}

INSTANTIATE_TEST_SUITE_P(All, KxccCascadeNeighbours, ::testing::ValuesIn(kProcessorVariants),
                         [](const auto &i) { return std::string(i.param.name); });

// The messages kxcc printed: the lines that begin with "error " or "warning ".
std::vector<std::string> said(const std::string &err)
{
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("error ", 0) == 0 || line.rfind("warning ", 0) == 0)
            lines.push_back(line);
    return lines;
}

struct Processor {
    const char *name;
    const char *cpu;
};
void PrintTo(const Processor &p, std::ostream *os) { *os << p.name; }
constexpr Processor kProcessors[] = {
    {"Vireon2000", "2000"}, {"Vireon3000", "3000"}, {"Z180", "z180"}};

class KxccCommentInARefusedBody : public Folder,
                                  public ::testing::WithParamInterface<Processor> {};

TEST_P(KxccCommentInARefusedBody, IsNamedAtItsLine)
{
    write_file(dir / "prog.c", "int f(int v);\nint g;\nint f(char *v)\n{\n    g = 1;\n"
                               "    /* the rest\n    return g;\n}\nint main()\n{\n"
                               "    return f(1);\n}\n");
    const ToolRun cc = run(dir, tool("kxcc"), std::string("--cpu ") + GetParam().cpu + " '" +
                                                  (dir / "prog.c").string() + "'");
    const std::vector<std::string> expected = {
        "error prog.c:4:1: Redefinition of parameter 1 different.",
        "error prog.c:6:5: Comment open at end of file."};
    EXPECT_EQ(said(cc.err), expected) << cc.err;
    EXPECT_EQ(cc.status, 1);
    EXPECT_FALSE(fs::exists(dir / "prog.bin"));
}

INSTANTIATE_TEST_SUITE_P(All, KxccCommentInARefusedBody, ::testing::ValuesIn(kProcessors),
                         [](const auto &i) { return std::string(i.param.name); });

// An initialised local without a class written, refused as an auto: the message names the
// variable and what is wrong with it, the detail under it the class that made it auto, and
// neither names a "const" nobody wrote. In an inner block and in a C line alike.
struct InitialisedLocal {
    const char *name;
    const char *source;
    const char *variable;
    int line;
};
void PrintTo(const InitialisedLocal &c, std::ostream *os) { *os << c.name; }
constexpr InitialisedLocal kInitialisedLocals[] = {
    {"InnerBlock",
     "int main()\n{\n    int n;\n    n = 1;\n    if (n) {\n        int depth = 4;\n"
     "        n += depth;\n    }\n    return n;\n}\n",
     "depth", 6},
    {"CLine",
     "int main()\n{\n    int n;\n    n = 1;\n#asm\nc   int width = 4;\n    nop\n#endasm\n"
     "    return n;\n}\n",
     "width", 6},
};

class KxccInitialisedLocal : public Folder,
                             public ::testing::WithParamInterface<InitialisedLocal> {};

TEST_P(KxccInitialisedLocal, DetailNamesTheVariableAndItsClass)
{
    const InitialisedLocal &c = GetParam();
    write_file(dir / "prog.c", c.source);
    const ToolRun cc = run(dir, tool("kxcc"), "'" + (dir / "prog.c").string() + "'");
    const std::string at = "error prog.c:" + std::to_string(c.line) + ":";
    const std::vector<std::string> lines = said(cc.err);
    ASSERT_EQ(lines.size(), 1u) << cc.err;
    EXPECT_EQ(lines[0].rfind(at, 0), 0u) << cc.err;
    EXPECT_NE(lines[0].find("Cannot initialize the auto variable '" + std::string(c.variable) +
                            "'."),
              std::string::npos)
        << cc.err;
    const std::size_t detail = cc.err.find('\n', cc.err.find(at));
    ASSERT_NE(detail, std::string::npos) << cc.err;
    const std::string below = cc.err.substr(detail);
    // No "const" is written, so the message names none.
    EXPECT_EQ(cc.err.find("const"), std::string::npos) << cc.err;
    EXPECT_NE(below.find("'" + std::string(c.variable) + "' has no storage class written"),
              std::string::npos)
        << cc.err;
    EXPECT_NE(below.find("\"#class auto\""), std::string::npos) << cc.err;
    EXPECT_EQ(cc.status, 1);
    EXPECT_FALSE(fs::exists(dir / "prog.bin"));
}

INSTANTIATE_TEST_SUITE_P(All, KxccInitialisedLocal, ::testing::ValuesIn(kInitialisedLocals),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
