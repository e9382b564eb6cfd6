// Function calls compiled through the real compile entry and run on the board stand-in: a
// driver in "#asm" at the start of root code calls f, which calls the functions under test; the
// run stops when f returns. Every run checks that SP is back where it started. Also the
// diagnostics of calls, the text of cofunction calls and the built-in functions.
#include <gtest/gtest.h>

#include "DrivenRunFixture.h"

#include "driver/CC_GO.h"
#include "settings/guiKXPreferences.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace compile_run;

// Fixture for every test class in this file: each run gets the same three libraries, the same
// driver text in front of the program, and the two settings some tests change are written back
// afterwards.
class Calls : public DrivenRun {
protected:
    // The library names handed to set_up_with are the same three that program_text pulls in with
    // "#use", so every program's "#use" lines find a library.
    void SetUp() override { set_up_with({"RUNTIME.LIB", "INT16.LIB", "INT32.LIB"}); }
    // PrototypeWarningsOnlyWhileSwitchedOn switches prototype checking off, and the built-in tests
    // set inline_io. Both are written back here, before CompileRun::TearDown, so the next test
    // does not inherit them.
    void TearDown() override
    {
        IdePreferences().function_prototypes = true;
        compiler_options().inline_io = 0;
        CompileRun::TearDown();
    }

    // Prefixes nine lines in front of the test program: "#nodebug", the three "#use" lines, the
    // globals c, i and n, then "#asm", "call f", the jump and "#endasm". As the first root code,
    // the driver calls f, and when f returns it jumps to kDriverStop, where the run stops. The
    // programs use the globals c and n without declaring them.
    std::string program_text(const std::string &program) const override
    {
        return "#nodebug\n#use RUNTIME.LIB\n#use INT16.LIB\n#use INT32.LIB\n"
               "int c; int i; int n;\n#asm\n call f\n jp " +
               std::to_string(kDriverStop) + "\n#endasm\n" + program;
    }

    // The summaries sorted: the tests compare sets of messages.
    std::vector<std::string> compile_messages(const std::string &program)
    {
        // The base class returns the summaries in the order reported. Sorting here, and sorting
        // the expected list in each test, makes the comparison independent of that order.
        std::vector<std::string> out = DrivenRun::compile_messages(program);
        std::sort(out.begin(), out.end());
        return out;
    }

    // The generated lines from the first that begins with `from` on.
    std::vector<std::string> lines_from(const std::string &from) const
    {
        // rfind(from, 0) == 0 is a starts-with test. If no line starts with `from`, it is end(),
        // and the result is an empty vector.
        auto it = std::find_if(recorder.lines.begin(), recorder.lines.end(),
                               [&](const std::string &l) { return l.rfind(from, 0) == 0; });
        return {it, recorder.lines.end()};
    }
};

// ---- calls that run ---------------------------------------------------------------------------

struct RunCase {
    // Becomes the suffix of the generated test name, so it must hold only letters, digits and
    // underscores, as googletest requires of parameter names.
    const char *name;
    // Text after the driver prefix; it must define f, the function the driver calls.
    std::string program;
    uint16_t result;  // f's value in HL
};

// A two-int structure prepended to the structure and variadic cases, so their programs can declare
// struct P.
const std::string kPoint = "struct P { int x; int y; };\n";

// Each case's result is traced by hand. ArgumentsConvertedToPrototype gives 1002 because 258 is
// narrowed to the char parameter as 2, and 1000 + 2 = 1002. StructureArgument gives (50 - 8) * 2 +
// 1 = 85.
std::vector<RunCase> run_cases()
{
    // The variadic case reads the arguments above k's address. With k = 1, q[1] = a[1] = 4, q[2] =
    // ps->y = 2 and q[3] = *p = a[0] = 3, giving 423. Recursion gives 7! = 5040.
    return {
        {"ThreeIntArguments",
         "int g(int a, int b, int c) { return a * 100 + b * 10 + c; }\n"
         "int f() { return g(1, 2, 3); }\n",
         123},
        {"NoArguments", "int one() { return 1; }\nint f() { return one() + one() + one(); }\n", 3},
        {"CharArguments",
         "int g(char a, char b) { return a - b; }\nint f() { return g(200, 50); }\n", 150},
        {"CharArgumentsFromVariables",
         "char x; char y;\nint g(char a, char b) { return a - b; }\n"
         "int f() { x = 9; y = 4; return g(x, y); }\n",
         5},
        {"LongArgumentsAndResult",
         "long g(long a, int b, long c) { return a + b - c; }\n"
         "int f() { long r; r = g(70000L, 5, 69000L); return (int)r; }\n",
         1005},
        {"LongResultKeptAfterRelease",
         "long g(long a) { return a * 3L; }\n"
         "int f() { long r; r = g(100000L); if (r == 300000L) return 1; return 0; }\n",
         1},
        {"ArgumentsConvertedToPrototype",
         "long g(long a, char b) { return a + b; }\n"
         "int f() { int k; k = 1000; return (int)g(k, 258); }\n",
         1002},
        {"AutomaticsReadWhileArgumentsArePushed",
         "int g(int a, int b, int c) { return a * 100 + b * 10 + c; }\n"
         "int f() { int a; int b; int c; a = 4; b = 5; c = 6; return g(c, b, a); }\n",
         654},
        {"AutomaticsWithIxFrame",
         "useix int g(int a, int b) { int k; k = a - b; return k; }\n"
         "useix int f() { int a; a = 50; return g(a, 8); }\n",
         42},
        {"NestedCalls",
         "int add(int a, int b) { return a + b; }\n"
         "int f() { return add(add(1, 2), add(3, add(4, 5))); }\n",
         15},
        {"CallsInsideExpressions",
         "int sq(int a) { return a * a; }\n"
         "int f() { return sq(3) + 2 * sq(4) - sq(1); }\n",
         40},
        {"Recursion",
         "int fact(int k) { if (k < 2) return 1; return k * fact(k - 1); }\n"
         "int f() { return fact(7); }\n",
         5040},
        {"ForwardCallThroughPrototype",
         "int later(int a);\nint f() { return later(20) + 2; }\n"
         "int later(int a) { return a * 2; }\n",
         42},
        {"StaticFunction",
         "static int g(int a) { return a + 1; }\nint f() { return g(41); }\n", 42},
        {"CallThroughPointer",
         "int add(int a, int b) { return a + b; }\nint (*fp)(int, int);\n"
         "int f() { fp = add; return fp(40, 2); }\n",
         42},
        {"CallThroughPointerWithoutArguments",
         "int seven() { return 7; }\nint (*fp)();\nint f() { fp = seven; return fp() * 6; }\n",
         42},
        {"CallThroughExplicitDereference",
         "int add(int a, int b) { return a + b; }\nint (*fp)(int, int);\n"
         "int f() { fp = add; return (*fp)(30, 12); }\n",
         42},
        // The pointer a call returns keeps its prototype: the int 40 goes out as the long the
        // parameter is (pushed as an int, the long would take 2 bytes of garbage with it).
        {"CallThroughReturnedPointerConverts",
         "long add(int a, long b) { return b + a; }\ntypedef long (*LF)(int, long);\n"
         "LF get(int k) { return add; }\nint f() { return (int)get(0)(2, 40); }\n",
         42},
        {"CallThroughDereferencedResultOfTheNestedDeclarator",
         "long add(int a, long b) { return b + a; }\n"
         "long (*pick(int k))(int, long) { return add; }\n"
         "int f() { return (int)(*pick(0))(2, 40); }\n",
         42},
        {"CallThroughResultOfACallThroughAPointer",
         "long add(int a, long b) { return b + a; }\ntypedef long (*LF)(int, long);\n"
         "LF get(int k) { return add; }\nLF (*pg)(int);\n"
         "int f() { pg = get; return (int)pg(0)(2, 40); }\n",
         42},
        {"CallThroughPointerToAFunctionTypedef",
         "long add(int a, long b) { return b + a; }\ntypedef long FN(int, long);\nFN *p;\n"
         "FN *get(int k) { return add; }\n"
         "int f() { p = add; return (int)(p(1, 20) + get(0)(1, 20)); }\n",
         42},
        {"CallThroughResultOfAReturnedPointer",
         "long add(int a, long b) { return b + a; }\ntypedef long (*LF)(int, long);\n"
         "LF get(int k) { return add; }\nLF (*chooser(void))(int) { return get; }\n"
         "int f() { return (int)chooser()(0)(2, 40); }\n",
         42},
        // A pointer to a function without a list, whose result points to one with a list: the
        // calls through what it returns convert, called or dereferenced.
        {"CallThroughResultOfAPointerWithoutAList",
         "long add(int a, long b) { return b + a; }\nlong (*get())(int, long) { return add; }\n"
         "long (*(*pp)())(int, long);\n"
         "int f() { pp = get; return (int)(pp()(2, 20) + (*pp)()(2, 18)); }\n",
         42},
        {"CallThroughResultOfAFunctionWithoutAList",
         "long add(int a, long b) { return b + a; }\nlong (*get())(int, long) { return add; }\n"
         "int f() { return (int)(get()(2, 20) + (*get())(2, 18)); }\n",
         42},
        {"CallThroughPointerToAFunctionTypedefInsideABody",
         "long add(int a, long b) { return b + a; }\n"
         "int f() { typedef long FN(int, long); FN *p; p = add;\n"
         "return (int)(p(1, 20) + (*p)(1, 20)); }\n",
         42},
        {"CallThroughResultOfAFunctionDeclaredInsideABody",
         "long add(int a, long b) { return b + a; }\n"
         "int f() { long (*get(int k))(int, long);\n"
         "return (int)(get(0)(1, 20) + (*get(0))(1, 20)); }\n"
         "long (*get(int k))(int, long) { return add; }\n",
         42},
        // A declaration inside a body converts the arguments of calls by name and through the
        // function's address, as one at global scope does: the int 40 goes out as the long, its
        // high word 0.
        {"ArgumentsConvertedByADeclarationInsideABody",
         "int f() { long add(int a, long b); long r, s; c = 1;\n"
         "r = add(2, 40); s = (c ? add : add)(2, 40); return r == 42L && s == 42L ? 42 : 1; }\n"
         "long add(int a, long b) { return b + a; }\n",
         42},
        {"CallThroughResultOfTheAddressOfAFunctionWithoutAList",
         "long add(int a, long b) { return b + a; }\n"
         "long (*old())(int, long) { return add; }\n"
         "int f() { long (*get(int k))(int, long);\n"
         "return (int)((*get)(0)(1, 20) + (*old)()(1, 20)); }\n"
         "long (*get(int k))(int, long) { return add; }\n",
         42},
        {"StructureArgument",
         kPoint + "struct P p;\nint g(int k, struct P q, int m) { return (q.x - q.y) * k + m; }\n"
                  "int f() { p.x = 50; p.y = 8; return g(2, p, 1); }\n",
         85},
        {"StructureResult",
         kPoint + "struct P mk(int a, int b) { struct P q; q.x = a; q.y = b; return q; }\n"
                  "int f() { struct P r; r = mk(7, 3); return r.x * 10 + r.y; }\n",
         73},
        {"StructureResultDiscarded",
         kPoint + "struct P mk(int a) { struct P q; q.x = a; q.y = a; c = a; return q; }\n"
                  "int f() { mk(9); return c; }\n",
         9},
        {"VariadicArgumentsReadThroughAnAddress",
         kPoint + "int a[3]; int *p; struct P s; struct P *ps;\n"
                  "int g(int k, ...) { int *q; q = &k; return q[1] * 100 + q[2] * 10 + q[3]; }\n"
                  "int f() { int k; k = 1; a[0] = 3; a[1] = 4; s.y = 2; p = a; ps = &s;\n"
                  "  return g(0, a[k], ps->y, *p); }\n",
         423},
        {"XmemCallee",
         "xmem int twice(int a) { return a * 2; }\nint f() { return twice(21); }\n", 42},
        {"XmemCalleeCalledBeforeItsDefinition",
         "xmem int twice(int a);\nint f() { return twice(20) + 2; }\n"
         "xmem int twice(int a) { return a * 2; }\n",
         42},
        {"XmemToXmem",
         "xmem int twice(int a) { return a * 2; }\nxmem int g(int a) { return twice(a) + 1; }\n"
         "int f() { return g(20) + 1; }\n",
         42},
    };
}

// Joins the Calls fixture with a RunCase parameter, so each entry of run_cases becomes its own
// test.
class CallPrograms : public Calls, public ::testing::WithParamInterface<RunCase> {};

TEST_P(CallPrograms, RunAndRestoreTheStack)
{
    // ASSERT stops the test if compiling or running fails, so HL is never compared after a run
    // that did not reach the stop.
    ASSERT_TRUE(compile_and_call(GetParam().program));
    // f's int result is left in HL. reg compares it with the expected value from the case.
    EXPECT_TRUE(reg("HL", GetParam().result));
}

// Names each instance after the case's name field instead of its index.
INSTANTIATE_TEST_SUITE_P(All, CallPrograms, ::testing::ValuesIn(run_cases()),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(Calls, FpushPushesTheLastArgumentFirstAndCallsNothing)
{
    // The two pops take back what FPUSH pushed, so the stack is balanced when f returns. The first
    // pop gets the value pushed last, so HL = 1 and DE = 2 shows that 2 went on the stack before
    // 1.
    ASSERT_TRUE(compile_and_call("void f() { FPUSH(1, 2);\n#asm\n pop hl\n pop de\n#endasm\n}\n"));
    EXPECT_TRUE(reg("HL", 1));
    EXPECT_TRUE(reg("DE", 2));
    // No generated line may mention FPUSH: the arguments are pushed in place, with no call to a
    // routine of that name.
    for (const std::string &line : recorder.lines)
        EXPECT_EQ(line.find("FPUSH"), std::string::npos) << line;
}

TEST_F(Calls, ACallWithoutArgumentsPushesAndReleasesNothing)
{
    ASSERT_TRUE(compile_and_call("int one() { return 1; }\nint f() { return one(); }\n"));
    const std::vector<std::string> lines = lines_from("ld hl, 1");
    // Checks every generated line: none may start with "push" and none may contain "add sp", so
    // neither arguments nor their release appear anywhere.
    for (const std::string &line : recorder.lines) {
        EXPECT_EQ(line.rfind("push", 0), std::string::npos) << line;
        EXPECT_EQ(line.find("add sp"), std::string::npos) << line;
    }
}

// ---- diagnostics ---------------------------------------------------------------------------------

struct MessageCase {
    // Used as the test name, as in RunCase.
    const char *name;
    std::string program;
    // Expected summaries in any order, since both sides are sorted before comparing. An empty list
    // means the program must compile without any message.
    std::vector<std::string> summaries;
};

// Wraps "1" in `depth` calls of g. For example, depth 2 gives "g(g(1))", and depth 0 leaves "1".
std::string nested_calls(int depth)
{
    std::string text = "1";
    for (int k = 0; k < depth; ++k)
        text = "g(" + text + ")";
    return text;
}

// Builds a comma-separated list of the numbers 0 to count - 1. For example, 3 gives "0, 1, 2", and
// 0 gives an empty string.
std::string arguments(int count)
{
    std::string text;
    for (int k = 0; k < count; ++k)
        text += (k ? ", " : "") + std::to_string(k);
    return text;
}

std::vector<MessageCase> message_cases()
{
    // The limit cases sit side by side. With 50 arguments there is no message; with 51, "Function
    // call too long." With nested_calls(18) there is no message; with nested_calls(19), the
    // nesting limit message.
    return {
        {"CallOnAnInt", "int f() { return n(1); }\n", {"Need a function call."}},
        {"TooManyArguments", "int g(int a) { return a; }\nint f() { return g(1, 2); }\n",
         {"Too many arguments versus prototype."}},
        {"TooFewArguments", "int g(int a, int b) { return a; }\nint f() { return g(1); }\n",
         {"Insufficient arguments."}},
        {"VariadicTakesMore", "int g(int a, ...);\nint f() { return g(1, 2, 3); }\n"
                              "int g(int a, ...) { return a; }\n",
         {}},
        {"MissingComma", "int g(int a, int b) { return a; }\nint f() { return g(1 2, 3); }\n",
         {") is missing/expected."}},
        {"FiftyArgumentsAreTheMost",
         "int g();\nint f() { g(" + arguments(50) + "); return 0; }\nint g() { return 0; }\n", {}},
        {"FiftyOneArguments",
         "int g();\nint f() { g(" + arguments(51) + "); return 0; }\nint g() { return 0; }\n",
         {"Function call too long."}},
        {"SeventeenNestedCalls",
         "int g(int a) { return a; }\nint f() { return " + nested_calls(18) + "; }\n", {}},
        {"EighteenNestedCalls",
         "int g(int a) { return a; }\nint f() { return " + nested_calls(19) + "; }\n",
         {"Internal limit: Calls nested too deep."}},
        {"CofunctionOutsideWaitfordone",
         "cofunc int cf(int a);\nint f() { cf(1); return 0; }\n",
         // The language's error alone: the missing context it implies is not reported again.
         {"Cofunctions must be called from a waitfordone statement."}},
        {"FirstTimeFunctionOutsideCostatement",
         "firsttime int ft() { return 1; }\nint f() { return ft(); }\n",
         {"No enclosing costate, construct First Time Func not valid."}},
    };
}

// Same pairing as CallPrograms, over message_cases.
class CallMessages : public Calls, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(CallMessages, AreReported)
{
    std::vector<std::string> expected = GetParam().summaries;
    // Sorted the same way compile_messages sorts the reported summaries, so equal sets compare
    // equal.
    std::sort(expected.begin(), expected.end());
    // messages_text goes into the failure output, showing the full messages behind the summaries.
    EXPECT_EQ(compile_messages(GetParam().program), expected) << messages_text();
}

INSTANTIATE_TEST_SUITE_P(All, CallMessages, ::testing::ValuesIn(message_cases()),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(Calls, PrototypeWarningsOnlyWhileSwitchedOn)
{
    // With prototype checking off, neither the call with one argument too few nor the one with an
    // argument too many may be reported. TearDown switches it back on.
    IdePreferences().function_prototypes = false;
    EXPECT_TRUE(compile_messages("int g(int a, int b) { return a; }\n"
                                 "int f() { return g(1) + g(1, 2, 3); }\n")
                    .empty())
        << messages_text();
}

TEST_F(Calls, ArgumentErrorOnALaterLineIsReportedThere)
{
    (void)compile(program_text("int g(int a, int b) { return a; }\nint f() { return g(1,\n"
                               "   nothere + 1); }\n"));
    // messages() keeps each message's line as well as its summary. The line is what this test
    // checks.
    const std::vector<Message> m = messages();
    ASSERT_EQ(m.size(), 1u) << messages_text();
    // The undeclared name in the argument is the only message reported.
    EXPECT_EQ(m[0].summary, "nothere is out of scope/ not declared.");
    // The program begins on line 10 behind the driver: the argument stands on line 12.
    EXPECT_EQ(m[0].line, 12) << messages_text();
}

// ---- cofunction calls ---------------------------------------------------------------------------
// No costatement can enclose them yet: each call is reported (2049, and 636 for the context it
// cannot load) and still compiled.

// The lines from `first` on, with unique label numbers cut off ("KXLAB__QB..." -> "KXLAB").
std::vector<std::string> shapes(const std::vector<std::string> &lines, std::size_t count)
{
    // Keeps at most `count` lines, starting at the first line of the given vector (normally a
    // lines_from result). With fewer lines, all are kept.
    std::vector<std::string> out;
    for (std::size_t k = 0; k < lines.size() && out.size() < count; ++k) {
        std::string l = lines[k];
        const std::size_t label = l.find("KXLAB");
        // Cutting at label + 5 keeps the five letters "KXLAB" and drops the unique suffix, so the
        // shapes compare equal from one compile to the next.
        if (label != std::string::npos)
            l = l.substr(0, label + 5);
        out.push_back(l);
    }
    return out;
}

TEST_F(Calls, SingleCofunctionCall)
{
    (void)compile(program_text("cofunc int cf(int a);\nint f() { cf(5); return 0; }\n"));
    // A pass that skips the argument takes its room ("add sp, -2"), so the call removes it with
    // its words at every pass.
    EXPECT_EQ(shapes(lines_from("bit 7, (hl)"), 10),
              (std::vector<std::string>{"bit 7, (hl)", "ld hl, 0x5", "push hl", "add sp, -2",
                                        "ld c, 0", "push bc", "push hl", "ex af,af'", "rla",
                                        "add sp, 6"}))
        << messages_text();
}

TEST_F(Calls, SharedCofunctionCall)
{
    (void)compile(program_text("scofunc int sf();\nint f() { sf(); return 0; }\n"));
    // Twenty shapes from the first "ld a, (hl)" line: enough to hold both the fixed opening and
    // the tail searched for further down.
    const std::vector<std::string> lines = shapes(lines_from("ld a, (hl)"), 20);
    const std::vector<std::string> expected = {"ld a, (hl)", "cp 0xff", "ld b, a", "jp nz, KXLAB",
                                               "push hl", "push hl", "pop bc", "pop hl", "or a"};
    // Guarantees at least nine shapes, so the begin() + 9 on the next line stays inside the
    // vector.
    ASSERT_GE(lines.size(), expected.size()) << messages_text();
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9), expected);
    const std::vector<std::string> tail = {"ex af,af'", "rla", "add sp, 6"};
    // The releasing tail only has to appear somewhere in the twenty shapes; its exact position is
    // not fixed.
    EXPECT_NE(std::search(lines.begin(), lines.end(), tail.begin(), tail.end()), lines.end())
        << ::testing::PrintToString(lines);
}

// Each call's own index is compiled behind its argument and the room a skipping pass takes,
// where its code runs, and goes straight on to the call: no jump to a stub and back.
TEST_F(Calls, IndexedCofunctionCallsComputeTheirIndexBehindTheArguments)
{
    (void)compile(program_text("cofunc int ci[2](int a);\n"
                               "int f() { ci[0](1); ci[1](2); return 0; }\n"));
    // Both calls are searched for in all recorded lines. Each call's sequence holds its argument,
    // the room, its index (0 or 1) loaded into HL and moved to B, then the push.
    const std::vector<std::string> &l = recorder.lines;
    const std::vector<std::vector<std::string>> calls = {
        {"ld hl, 0x1", "push hl", "add sp, -2", "ld hl, 0x0", "ld b, l", "ld c, 0", "push bc"},
        {"ld hl, 0x2", "push hl", "add sp, -2", "ld hl, 0x1", "ld b, l", "ld c, 0", "push bc"}};
    for (const std::vector<std::string> &call : calls)
        EXPECT_NE(std::search(l.begin(), l.end(), call.begin(), call.end()), l.end())
            << ::testing::PrintToString(call) << "\n" << ::testing::PrintToString(l)
            << messages_text();
    // No line may start with "jp cofif": the index code runs in place, without a jump.
    EXPECT_EQ(std::count_if(l.begin(), l.end(),
                            [](const std::string &line) { return line.rfind("jp cofif", 0) == 0; }),
              0);
    // Exactly two "add sp, 6" lines, one per call. Each call releases its own words.
    EXPECT_EQ(std::count(l.begin(), l.end(), "add sp, 6"), 2);
}

// ---- built-in functions ------------------------------------------------------------------------

const std::string kBitPrototypes = "int BIT(void *address, unsigned int bit);\n"
                                   "void SET(void *address, unsigned int bit);\n"
                                   "void RES(void *address, unsigned int bit);\n";
// Prototypes of the port built-ins, prepended to the port cases. BitWithoutItsPrototype shows that
// a built-in declared without its parameter list is reported.
const std::string kPortPrototypes = "void WrPortI(int port, char *shadow, int value);\n"
                                    "int RdPortI(int port);\n"
                                    "void BitWrPortI(int port, char *shadow, int value, int bit);\n"
                                    "int BitRdPortI(int port, int bit);\n";

struct BuiltinCase {
    const char *name;
    std::string program;
    // Chooses compiler_options().inline_io for the case's compile.
    bool inline_io;
    // Expected HL after f returns.
    uint16_t result;
};

std::vector<BuiltinCase> builtin_cases()
{
    // BitOperationsOnAGlobal: c = 1, SET bit 3 makes 9, RES bit 0 makes 8, and BIT returns 1,
    // giving 100 + 8 = 108. PortsInline: the shadow becomes 0x5A, then 0x5E once bit 2 is set.
    // 0x5A * 256 + 1 + 1 = 0x5A02. CofuncMaxInstance: 4 instances + 1 = 5.
    return {
        {"BitOperationsOnAGlobal",
         kBitPrototypes + "int f() { c = 1; SET(&c, 3); RES(&c, 0); return BIT(&c, 3) * 100 + c; }\n",
         false, 108},
        {"BitArgumentsOverLines",
         kBitPrototypes + "int f() { c = 0; SET(&c,\n 4); return BIT(\n&c,\n 4) + c; }\n", false,
         17},
        {"PortsInline",
         kPortPrototypes + "char sh;\nint f() { WrPortI(0x40, &sh, 0x5A); BitWrPortI(0x41, &sh, 1, 2);\n"
                           " return RdPortI(0x40) * 256 + BitRdPortI(0x41, 2) + (sh == 0x5E); }\n",
         true, 0x5A02},
        {"OwnPortFunctionIsCalled",
         "void WrPortI(int port, char *shadow, int value) { c = value + port; }\n"
         "char sh;\nint f() { WrPortI(2, &sh, 40); return c; }\n",
         true, 42},
        {"CallsAfterAPortTrialAreShort",
         "void WrPortI(int port, char *shadow, int value) { c = value + port; }\n"
         "char sh;\nint p;\nint g() { return 40; }\n"
         "int f() { p = 2; WrPortI(p, &sh, g()); return c + g() - 40; }\n",
         true, 42},
        {"PortFunctionCalledWithoutTheInlineOption",
         "void WrPortI(int port, char *shadow, int value);\nchar sh;\n"
         "int f() { WrPortI(2, &sh, 40); return c; }\n"
         "void WrPortI(int port, char *shadow, int value) { c = value + port; }\n",
         false, 42},
        {"LocalNamedBitIsNoBuiltin",
         kBitPrototypes + "int seven(void *a, unsigned int b) { return 7; }\n"
                          "int f() { int (*bit)(void *, unsigned int); bit = seven; return bit(&c, 3); }\n",
         false, 7},
        {"CofuncMaxInstance",
         "int CofuncMaxInstance();\ncofunc int cf[4](int a);\nint f() { return CofuncMaxInstance(cf) + 1; }\n",
         false, 5},
    };
}

// Same pairing as CallPrograms, over builtin_cases.
class BuiltinPrograms : public Calls, public ::testing::WithParamInterface<BuiltinCase> {};

TEST_P(BuiltinPrograms, Run)
{
    // Set before compiling, so the case's programs are compiled with the chosen option. TearDown
    // writes it back to 0.
    compiler_options().inline_io = GetParam().inline_io ? 1 : 0;
    // Each case goes through the same driver run as the plain calls, including the SP check.
    ASSERT_TRUE(compile_and_call(GetParam().program));
    EXPECT_TRUE(reg("HL", GetParam().result));
}

INSTANTIATE_TEST_SUITE_P(All, BuiltinPrograms, ::testing::ValuesIn(builtin_cases()),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(Calls, InlinePortFunctionsWriteTheIoSpace)
{
    // Only with inline_io = 1 does this test check the port access in the I/O space.
    compiler_options().inline_io = 1;
    ASSERT_TRUE(compile_and_call(kPortPrototypes +
                                 "char sh;\nint f() { WrPortI(0x44, &sh, 0x33); return 0; }\n"));
    // Reads the internal I/O space at port 0x44: the inline write must have put 0x33 there.
    EXPECT_EQ(board.io_read(vsim::IoSpace::internal, 0x44), 0x33);
}

std::vector<MessageCase> builtin_message_cases()
{
    // Prototypes for ipset and ipres, prepended to their two cases.
    const std::string ip = "void ipset(int level);\nvoid ipres();\n";
    // IpsetOutOfRange passes level 4 and expects "Range error". BitWritePortWithFour passes the
    // four arguments its prototype declares and expects no message.
    return {
        // The built-in's own count says it: not the prototype's count beside it.
        {"ReadPortWithTwoArguments", kPortPrototypes + "int f() { return RdPortI(1, 2); }\n",
         {"Wrong number of arguments to builtin inline function."}},
        {"BitWritePortWithFour",
         kPortPrototypes + "char sh;\nint f() { BitWrPortI(1, &sh, 1, 2); return 0; }\n", {}},
        {"BitWithoutItsPrototype", "int BIT();\nint f() { return BIT(&c, 1); }\n",
         {"Prototype missing for builtin inlined function BIT."}},
        // The checking pass compiles an address that needs code and leaves none of it.
        {"CodeInTheCheckingPass", kBitPrototypes + "int f() { return BIT(&c + n, 1); }\n",
         {}},
        {"CofuncMaxInstanceOfAnInt", "int CofuncMaxInstance();\nint f() { return CofuncMaxInstance(c) + 1; }\n",
         {"Invalid usage CofuncMaxInstance(CofPtr*)."}},
        {"IpsetOutOfRange", ip + "void f() { ipset(4); }\n", {"Range error"}},
        {"IpresUnclosed", ip + "void f() { ipres(; }\n", {"Missing character ')'."}},
    };
}

// Same pairing as CallMessages, over builtin_message_cases.
class BuiltinMessages : public Calls, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(BuiltinMessages, AreReported)
{
    // Every case here compiles with inline I/O on, so the port built-ins are checked as built-ins.
    compiler_options().inline_io = 1;
    std::vector<std::string> expected = GetParam().summaries;
    std::sort(expected.begin(), expected.end());
    // Expected and reported summaries are both sorted, so only the set of messages counts.
    EXPECT_EQ(compile_messages(GetParam().program), expected) << messages_text();
}

INSTANTIATE_TEST_SUITE_P(All, BuiltinMessages, ::testing::ValuesIn(builtin_message_cases()),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(Calls, IpresWithoutItsCloserIsStillEmitted)
{
    (void)compile(program_text("void ipset(int level);\nvoid ipres();\nvoid f() { ipres(; }\n"));
    // A generated line equal to "ipres" must still appear, despite the missing closer.
    EXPECT_NE(std::find(recorder.lines.begin(), recorder.lines.end(), "ipres"), recorder.lines.end());
}

}  // namespace
