// The messages a user's program earns, each in the user's file at the line of its cause, as many
// as there are up to "Max Errors Shown" (10 for kxcc): errors after the first item's error, the
// compile's stop past the maximum, undefined "#asm" operands and a missing main, a redeclared
// return type, automatics in a slice, a switch that returns everywhere, the Vireon's I/O
// functions on the Z180, and the bit built-ins with run-time bit numbers on every processor
// without a word from their library; and no more than one message for one mistake (an
// internal error after the user's, a false bracket or const report after a declaration's, a
// stack report after an assignment to no place, a limit of nested loops said per loop).
#include "KxccSupport.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kxcc_test;

// The lines of the standard error that are messages ("error ...", "warning ...", "note: ...").
std::vector<std::string> messages(const std::string &err)
{
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("error ", 0) == 0 || line.rfind("warning ", 0) == 0 ||
            (line.rfind("note: ", 0) == 0 && line.find("created successfully") == std::string::npos))
            lines.push_back(line);
    return lines;
}

std::string joined(const std::vector<std::string> &lines)
{
    std::string all;
    for (const std::string &l : lines)
        all += l + "\n";
    return all;
}

struct MessageCase {
    const char *name;
    std::string program;
    std::vector<std::string> said;  // every message, in order
    const char *cpu = "2000";
};
void PrintTo(const MessageCase &c, std::ostream *os) { *os << c.name; }

const char *kUndefined = "Undefined (but used) global label ";

// `count` while loops nested in main, each one line deeper, from line 5.
std::string nested_loops(int count)
{
    std::string text = "int main()\n{\n    int i;\n    i = 0;\n";
    for (int k = 0; k < count; ++k)
        text += "    while (i < " + std::to_string(k + 1) + ") {\n";
    text += "    i++;\n";
    for (int k = 0; k < count; ++k)
        text += "    }\n";
    return text + "    return i;\n}\n";
}

std::vector<MessageCase> cases()
{
    const std::string u = kUndefined;
    const std::string auto_in_slice =
        "Auto variables/formal parameters cannot be accessed in slice statements.";
    const std::string vireon_io =
        " uses the Vireon's internal or external I/O registers, which the Z180 does not have.";
    return {
        // An error in the first function (whose library calls are pending) does not end the
        // compile: the later function's error and a later "#warnt" are reported too.
        {"ErrorsAfterAnErrorInTheFirstFunction",
         "int main()\n{\n    int x;\n    x = ;\n    printf(\"%d\\n\", x);\n    return 0;\n}\n"
         "int f(int a) { return a + ; }\n#warnt \"later\"\n",
         {"error prog.c:4:9: Invalid expression.", "error prog.c:8:27: Invalid expression.",
          "warning prog.c:9:14: later"}},
        {"ErrorInAFirstDeclaration",
         "int q +;\nint main()\n{\n    return q + ;\n}\n",
         {"error prog.c:1:7: Bad declaration: ',' ';' or '=' expected.",
          "error prog.c:4:16: Invalid expression."}},
        // Every undefined operand form of "#asm": one error each, at its line.
        {"UndefinedAsmOperands",
         "int y;\nint main()\n{\n#asm\n    ld hl,zork\n    ld a,zork1\n    ld a,P\n"
         "    ld hl,zork2+1\n    ld hl,(zork3)\n    ld hl,zork4 - y\n#endasm\n    return 0;\n}\n",
         {"error prog.c:5:15: " + u + "zork", "error prog.c:6:15: " + u + "zork1",
          "error prog.c:7:11: " + u + "P", "error prog.c:8:18: " + u + "zork2",
          "error prog.c:9:18: " + u + "zork3", "error prog.c:10:20: " + u + "zork4"}},
        {"OneUndefinedLabelAtEveryLineThatUsesIt",
         "#asm\nfirst::\n    ld hl,zork\n    ret\n#endasm\n"
         "int main()\n{\n#asm\n    ld de,zork\n#endasm\n    return 0;\n}\n",
         {"error prog.c:3:15: " + u + "zork", "error prog.c:9:15: " + u + "zork"}},
        // Without main the fault is the program's: its file, at its last line, in the
        // compiler's own words, not the linker's for the start-up's call.
        {"NoMain", "int f()\n{\n    return 1;\n}\n",
         {"error prog.c:4:1: a function named main is required."}},
        {"EmptyProgram", "", {"error prog.c:1:1: a function named main is required."}},
        {"RedeclaredReturnType", "int f();\nlong f();\nint main()\n{\n    return 0;\n}\n",
         {"error prog.c:2:9: Return type (re)declared differently after use."}},
        {"ImplicitlyDeclaredThenDefinedAsLong",
         "int main()\n{\n    return g();\n}\nlong g()\n{\n    return 1;\n}\n",
         {"error prog.c:5:9: Return type (re)declared differently after use."}},
        {"SwitchReturningInEveryCaseAndDefault",
         "int g(int a)\n{\n    switch (a) {\n    case 1:\n        return 10;\n    default:\n"
         "        return 30;\n    }\n}\nint main()\n{\n    return g(1) - 10;\n}\n",
         {}},
        {"SwitchWithABreakStillWantsAReturn",
         "int g(int a)\n{\n    switch (a) {\n    case 1:\n        break;\n    default:\n"
         "        return 30;\n    }\n}\nint main()\n{\n    return g(1);\n}\n",
         {"warning prog.c:9:2: Function should return a value."}},
        {"SwitchWithoutDefaultStillWantsAReturn",
         "int g(int a)\n{\n    switch (a) {\n    case 1:\n        return 10;\n    }\n}\n"
         "int main()\n{\n    return g(1);\n}\n",
         {"warning prog.c:7:2: Function should return a value."}},
        {"AutomaticInASlice",
         "int c;\nvoid f(int a)\n{\n    int k;\n    k = a;\n    slice(30, 1) {\n"
         "        c = k;\n        c += a;\n    }\n}\nint main()\n{\n    f(1);\n    return 0;\n}\n",
         {"error prog.c:7:14: " + auto_in_slice, "error prog.c:8:15: " + auto_in_slice}},
        // The Z180 has none of the Vireon's I/O registers: each call is refused where it
        // stands, and its library is never read for it.
        {"VireonIoFunctionsOnTheZ180",
         "char shadow;\nint main()\n{\n    int v;\n    WrPortI(0x30, &shadow, 5);\n"
         "    v = RdPortI(0x30);\n    BitWrPortI(0x30, &shadow, 1, 2);\n"
         "    v = BitRdPortI(0x30, v);\n    ISET(0x30, v);\n    return EBIT(0x30, 1);\n}\n",
         {"error prog.c:5:13: WrPortI" + vireon_io, "error prog.c:6:17: RdPortI" + vireon_io,
          "error prog.c:7:16: BitWrPortI" + vireon_io,
          "error prog.c:8:20: BitRdPortI" + vireon_io, "error prog.c:9:10: ISET" + vireon_io,
          "error prog.c:10:17: EBIT" + vireon_io},
         "z180"},
        // One message for one mistake: nothing of the compiler's own follows a user's error.
        {"StepOfAStructure",
         "struct S { int a; } g;\nint main()\n{\n    g--;\n    ++g;\n    return 0;\n}\n",
         {"error prog.c:4:8: Invalid type for '-' operator",
          "error prog.c:5:8: Invalid type for '+' operator"}},
        {"MemberOfAStructureThroughAFunctionPointer",
         "struct A { unsigned char a; int b; long c; };\n"
         "struct A mk(int x) { struct A v; v.a = x; v.b = x * 2; v.c = x * 3L; return v; }\n"
         "struct A (*fs)(int);\nint main()\n{\n    int r;\n    fs = mk;\n    r = fs(7).b;\n"
         "    return r;\n}\n",
         {"error prog.c:8:12: Indirect function call not allowed when returning structure by value."}},
        {"UndeclaredNamesInAnExpression",
         "int a[4];\nint main()\n{\n    int r;\n    r = a[nowhere] + f2(gone, 1) * (gone2 - 1);\n"
         "    return r;\n}\n",
         {"error prog.c:5:18: nowhere is out of scope/ not declared.",
          "error prog.c:5:32: gone is out of scope/ not declared.",
          "error prog.c:5:43: gone2 is out of scope/ not declared."}},
        // The structure the broken loop step returns is still released by the statement.
        {"StructureCallInABrokenLoopStep",
         "struct S { int a; };\nstruct S f1(void) { struct S s; s.a = 1; return s; }\nint main()\n{\n"
         "    int i;\n    for (i = 0; i < 2; f1    (void)f1();\n    return 0;\n}\n",
         {"warning prog.c:6:31: Too many arguments versus prototype.",
          "error prog.c:6:35: void is out of scope/ not declared.",
          "error prog.c:6:36: Missing character ')'."}},
        {"ProductOfAVoidPointerConstant",
         "int *p;\nint main()\n{\n    p = (void *)0 * 3;\n    return 0;\n}\n",
         {"error prog.c:4:22: Invalid type for '*' operator",
          "warning prog.c:4:22: Pointers or references to variables cannot be used in this expression."}},
        {"CastToAStructure",
         "struct point { int x; };\nint main()\n{\n    int i;\n    (struct point)5;\n"
         "    i = (struct point)i;\n    return 0;\n}\n",
         {"error prog.c:5:20: Operands and/or operator incompatible.",
          "error prog.c:6:24: Operands and/or operator incompatible."}},
        {"WholeStructureMemberOfACallResult",
         "struct In { int x; int y; };\nstruct Out { char c; struct In in; };\n"
         "struct Out mk(int v) { struct Out o; o.in.y = v; return o; }\nstruct In s;\n"
         "int main()\n{\n    s = mk(5).in;\n    return 0;\n}\n",
         {"error prog.c:7:17: Invalid struct reference."}},
        // The body of a definition unlike its prototype is read over with its brackets matched.
        {"DefinitionUnlikeItsPrototype",
         "int f(int a, long b);\nint f(int a, int b)\n{\n    if (a) { return (a + b); }\n"
         "    return a;\n}\nint main()\n{\n    return f(1, 2);\n}\n",
         {"error prog.c:3:1: Redefinition of parameter 2 different."}},
        {"ConstPointerInitialised", "char * const p = \"lit\";\nint main()\n{\n    return p[0] - 'l';\n}\n",
         {}},
        // A declarator with more levels than the compiler keeps is refused with its initialiser;
        // the next declarator of the line is defined.
        {"DeclaratorWithTooManyLevels",
         "int ********a[2] = { 0, 0 };\nconst int (********b)[2] = { 0, 0 }, c = 3;\n"
         "int main()\n{\n    int ********d[2] = { 0, 0 };\n    return c;\n}\n",
         {"error prog.c:1:13: Declaration is too complicated.",
          "error prog.c:2:20: Declaration is too complicated.",
          "error prog.c:5:17: Declaration is too complicated."}},
        // Its name stands for the levels that were read: its uses (a typedef's too) add nothing.
        {"UsesOfARefusedDeclaratorAreQuiet",
         "int ********a[2];\ntypedef int ********T[2];\nT t;\nint main()\n{\n"
         "    int ********d[2];\n    d[1] = a[0];\n    t[0] = d[1];\n    return a[1] == t[0];\n}\n",
         {"error prog.c:1:13: Declaration is too complicated.",
          "error prog.c:2:21: Declaration is too complicated.",
          "error prog.c:6:17: Declaration is too complicated."}},
        // The member of a refused cast to a structure is the cast's, not a second fault.
        {"MemberOfARefusedStructureCast",
         "struct point { int x; int y; };\nint mk() { return 1; }\nint main()\n{\n    int r;\n"
         "    r = ((struct point)mk()).x;\n    return r;\n}\n",
         {"error prog.c:6:28: Operands and/or operator incompatible."}},
        // A chain is emitted after the libraries were read: its clash stands where the program
        // named it, not in the last library.
        {"ChainNamedLikeAFunction",
         "int foo()\n{\n    return 1;\n}\n#funcchain foo bar\nvoid bar() {}\nint main()\n{\n"
         "    long x;\n    x = 5;\n    x = x * 3;\n    printf(\"%ld\\n\", x);\n    return foo();\n}\n",
         {"error prog.c:5:15: foo previously defined."}},
        {"AutoInitialisedUnderClassAuto", "#class auto\nint main()\n{\n    int a = 1;\n    return a;\n}\n",
         {"error prog.c:4:11: Cannot initialize the auto variable 'a'."}},
        // The assignment to what is no place is the one fault: the structure the call left
        // for the store is given back, and no word of the stack follows.
        {"AssignmentOfAStructureCallToAConstant",
         "struct T { char a, b, c; } g;\nstruct T mk(void) { return g; }\nint main()\n{\n"
         "    1 = mk();\n    return 0;\n}\n",
         {"error prog.c:5:8: Invalid expression - need lvalue."}},
        // Loops nested past the limit: one message for the nest, at the first loop past it,
        // naming the limit.
        {"LoopsNestedPastTheLimit", nested_loops(25),
         {"error prog.c:24:19: Internal limit: too many active whiles; at most 19 loops and "
          "switches can be open at once."}},
        {"LabelDefinedTwice",
         "int main()\n{\n    int a;\n    a = 1;\na:\n    a++;\na:\n    if (a < 3)\n"
         "        goto a;\n    return a;\n}\n",
         {"error prog.c:7:3: a previously defined."}},
    };
}

class KxccMessages : public Folder, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(KxccMessages, StandInTheUsersFileAtTheirLines)
{
    const MessageCase &c = GetParam();
    write_file(dir / "prog.c", c.program);
    const ToolRun cc = run(dir, tool("kxcc"), std::string("--cpu ") + c.cpu + " '" +
                                                   (dir / "prog.c").string() + "'");
    EXPECT_EQ(joined(messages(cc.err)), joined(c.said)) << cc.err;
    bool errors = false;
    for (const std::string &line : c.said)
        errors = errors || line.rfind("error ", 0) == 0;
    EXPECT_EQ(cc.status, errors ? 1 : 0) << cc.err;
    EXPECT_EQ(fs::exists(dir / "prog.bin"), !errors);
}
INSTANTIATE_TEST_SUITE_P(All, KxccMessages, ::testing::ValuesIn(cases()),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- xmem code past the top of its logical space ------------------------------------------------

class KxccXmemOverrun : public Folder, public ::testing::WithParamInterface<VireonVariant> {};

// An xmem function whose one condition of 250 long comparisons cannot leave its page runs past
// the top of the 64 KB logical space. Behind 0 to 23 statements the wrap falls on every kind of
// instruction, also inside a call whose opcode the code generator reads back; each compile says
// only that the xmem page was overrun, at the condition or the line after it, and leaves no image.
TEST_P(KxccXmemOverrun, IsTheOneErrorWhereverThePageEnds)
{
    const VireonVariant &c = GetParam();
    std::string condition;
    for (int i = 0; i < 250; ++i)
        condition += (i ? " && " : "") + std::string("(q * r > ") + std::to_string(i) + "L)";
    for (int before = 0; before < 24; ++before) {
        std::string program = "int g, h;\nlong q, r;\nxmem int big(int a)\n{\n";
        for (int i = 0; i < before; ++i)
            program += "    h = h + " + std::to_string(i) + ";\n";
        program += "    g = " + condition + ";\n    return g;\n}\n"
                   "int main(void) { return big(3); }\n";
        write_file(dir / "prog.c", program);
        fs::remove(dir / "prog.bin");
        const ToolRun cc = run(dir, tool("kxcc"), std::string("--cpu ") + c.cpu + " " + c.debug +
                                                      " '" + (dir / "prog.c").string() + "'");
        const std::vector<std::string> said = messages(cc.err);
        ASSERT_EQ(said.size(), 1u) << before << " statements before:\n" << cc.err;
        const int line = 5 + before;  // the condition's line
        const bool at_condition = said[0].rfind("error prog.c:" + std::to_string(line) + ":", 0) == 0;
        const bool after_it = said[0].rfind("error prog.c:" + std::to_string(line + 1) + ":", 0) == 0;
        EXPECT_TRUE(at_condition || after_it) << before << " statements before: " << said[0];
        EXPECT_NE(said[0].find(": Assembly in XMEM overran XMEM page."), std::string::npos)
            << before << " statements before: " << said[0];
        EXPECT_EQ(cc.status, 1);
        EXPECT_FALSE(fs::exists(dir / "prog.bin"));
    }
}

INSTANTIATE_TEST_SUITE_P(All, KxccXmemOverrun, ::testing::ValuesIn(kVireonVariants),
                         [](const auto &i) { return std::string(i.param.name); });

// 500 errors over 100 functions (each of its own kind of fault), behind a main that calls the
// library: the first 10 (kxcc's "Max Errors Shown"), each at its own line of the program, then
// the note that the rest went; the compile ends by itself, without a word from a library.
TEST_F(KxccMessages, FiveHundredErrorsGiveTheFirstMaximumAndStop)
{
    std::string program = "int main()\n{\n    printf(\"%d\\n\", 1);\n    return 0;\n}\n";
    int line = 5;
    std::vector<int> error_lines;
    for (int f = 0; f < 100; ++f) {
        program += "int f" + std::to_string(f) + "(int a)\n{\n    int b;\n";
        line += 3;
        for (const char *fault : {"b = a + ;", "b = ;", "b = a - ;", "b = a +;", "b = a * ;"}) {
            program += std::string("    ") + fault + "\n";
            error_lines.push_back(++line);
        }
        program += "    return b;\n}\n";
        line += 2;
    }
    write_file(dir / "prog.c", program);
    const ToolRun cc = run(dir, tool("kxcc"), "'" + (dir / "prog.c").string() + "'");
    EXPECT_EQ(cc.status, 1);
    const std::vector<std::string> said = messages(cc.err);
    ASSERT_EQ(said.size(), 11u) << cc.err;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(said[i].rfind("error prog.c:" + std::to_string(error_lines[i]) + ":", 0), 0u)
            << said[i];
    EXPECT_EQ(said[10], "note: 10 errors reached; further errors suppressed.");
    EXPECT_FALSE(fs::exists(dir / "prog.bin"));
}

// The bit built-ins with variable and computed bit numbers (tests/data/cc/bitvars.c, whose run
// CcGoldenTest checks on every processor): compiled without a single message on the Vireon
// 2000, the 3000 and the Z180, with and without debug code.
TEST_F(KxccMessages, BitBuiltinsWithRunTimeNumbersCompileSilentlyOnEveryProcessor)
{
    const fs::path source = fs::path(KX_TEST_DATA) / "cc" / "bitvars.c";
    for (const char *options : {"--cpu 2000", "--cpu 3000", "--cpu z180", "--cpu 2000 --nodebug",
                                "--cpu z180 --nodebug"}) {
        const fs::path image = dir / "bitvars.bin";
        const ToolRun cc = run(dir, tool("kxcc"), std::string(options) + " -o '" + image.string() +
                                                      "' '" + source.string() + "'");
        EXPECT_EQ(cc.status, 0) << options << "\n" << cc.err;
        EXPECT_EQ(joined(messages(cc.err)), "") << options;
        const std::string cpu = std::string(options).substr(6, std::string(options).find(' ', 6) - 6);
        const ToolRun program = run(dir, tool("kxrun"), "--console --cpu " + cpu + " '" +
                                                            image.string() + "'");
        EXPECT_EQ(program.out, read_file(fs::path(KX_TEST_DATA) / "cc" / "bitvars.out")) << options;
    }
}

}  // namespace
