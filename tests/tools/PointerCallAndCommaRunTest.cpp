// Programs compiled by kxcc and run by kxrun --console on the Vireon 2000, the 3000 and the
// Z180, with and without debug code; each must print what its C means.
//
// - A call through a pointer to a function converts each argument to the parameter type of the
//   pointer's prototype, as a call by name does: for a pointer variable, an element of an array
//   of pointers, a structure member (also through a pointer), a parameter, a typedef's pointer,
//   a cast and "(*p)(...)". A pointer declared without a prototype passes each argument in its
//   own size.
// - "&&", "||", "!" and "?:" test the last element of a comma expression, also when it emits no
//   code of its own (a constant, a plain variable) and a comparison or "!" stands before it; so
//   do a cast of it and an argument read after a comparison in the same call. A comparison
//   widened to a long or made a float is tested as the new value.
// Also: the argument count of a call through a pointer is checked against its prototype.
#include "KxccSupport.h"

#include <string>

namespace {

using namespace kxcc_test;

struct Case {
    const char *name;
    const char *source;
    const char *expected;
};

const Case kCases[] = {
    {"pointer_arguments", R"(
typedef long (*LF)(long, int);
struct S { int (*f)(unsigned, int); long (*g)(long, int); float (*h)(float); };
int f(unsigned a, int b) { return b; }
long gl(long a, int b) { return a + b; }
float hf(float x) { return x * 2; }
int (*fp)(unsigned, int);
int (*ft[2])(unsigned, int);
struct S s, *ps;
LF tf;
long (*loose)();
int through_parameter(int (*q)(unsigned, int), long x) { return q(x, 7); }
long widened_in_parameter(long (*q)(long, int), unsigned char c) { return q(c, 1); }
int main()
{
    long x;
    int i;
    unsigned char c;
    float fl;
    x = 0x12345678L; i = 1; c = 200; fl = 3.75;
    ft[1] = f; fp = f; s.f = f; s.g = gl; s.h = hf; ps = &s; tf = gl;
    printf("%x %x %x\n", f(x, 7), fp(x, 7), ft[i](x, 7));
    printf("%x %x %x\n", s.f(x, 7), ps->f(x, 7), through_parameter(f, x));
    printf("%ld %ld %ld\n", s.g(c, 1), tf(c, 2), widened_in_parameter(gl, c));
    printf("%ld %ld\n", ps->g(i, 3), (*tf)(fl, 1));
    fl = s.h(i);
    printf("%d\n", (int)fl);
    loose = gl;
    printf("%ld %ld\n", ((long (*)(long, int))loose)(c, 5), loose(x, 1));
    return 0;
}
)",
     "7 7 7\n7 7 7\n201 202 201\n4 4\n2\n205 305419897\n"},
    {"comma_truth", R"(
int a, b, c, h, z;
long L;
unsigned char p;
unsigned long u;
int g(int x) { return 5; }
int two(int x, int y) { return x + y; }
int main(void)
{
    a = 5; b = 0; c = 3; p = 40; u = 0; z = 0; L = 0x10000L;
    h = c && (a > 2, b);
    printf("1: %d\n", h);
    h = (a > 2, 1) && c;
    printf("2: %d\n", h);
    h = (0xBDE8 >= ~u, 0x58DD) && p;
    printf("3: %d\n", h);
    h = !(a > 2, b);
    printf("4: %d ", h);
    h = (a > 2, b) ? 7 : 9;
    printf("%d ", h);
    h = (a > 2, b) || z;
    printf("%d ", h);
    h = c && (!a, p);
    printf("%d ", h);
    h = c && g(a > 2);
    printf("%d ", h);
    h = two(c && b, a > 2);
    printf("%d ", h);
    h = c && (z ? a > 2 : p);
    printf("%d ", h);
    h = c && (int)(a > 2, p);
    printf("%d ", h);
    h = c && (a > 2, L);
    printf("%d ", h);
    h = (a < 2 ? b : (a > 2, p)) && c;
    printf("%d\n", h);
    return 0;
}
)",
     "1: 0\n2: 1\n3: 1\n4: 1 9 0 1 1 1 1 1 1 1\n"},
    // A comparison widened to 32 bits (or made a float) and then tested: the widening changes
    // the flags and the registers the comparison left.
    {"widened_comparison_truth", R"(
int k, a, b;
unsigned char c;
float e;
unsigned u;
int main(void)
{
    k = 5; c = 5; a = 2; b = 3; e = 209.0;
    u = ((unsigned long)(k == c)) ? (e) : 7;
    printf("%u ", u);
    u = ((long)(k == c)) ? 3 : 7;
    printf("%u ", u);
    u = ((long)(k != c)) ? 3 : 7;
    printf("%u ", u);
    u = ((unsigned long)(k == c)) && k;
    printf("%u ", u);
    u = ((float)(a < b)) ? 4 : 8;
    printf("%u ", u);
    u = !((long)(a > b));
    printf("%u\n", u);
    return 0;
}
)",
     "209 3 7 1 4 1\n"},
};

class PointerCallAndCommaRun : public Folder,
                               public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(PointerCallAndCommaRun, EveryProgramPrintsWhatItMeans)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const ToolRun program = compile_and_run_program(dir, c.name, c.source, GetParam());
        EXPECT_EQ(program.out, c.expected) << first_difference(program.out, c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(All, PointerCallAndCommaRun, ::testing::ValuesIn(kProcessorVariants),
                         [](const auto &i) { return std::string(i.param.name); });

// The argument count of a call through a pointer is checked against the pointer's prototype as a
// call by name is: too many arguments (715), too few (716); a pointer without a prototype and a
// variadic one take any count. So is a call through the pointer a call returns.
class PointerCallCount : public Folder {};

TEST_F(PointerCallCount, IsCheckedAgainstThePointersPrototype)
{
    struct Row {
        const char *call;
        const char *message;  // nullptr: none
    };
    const Row rows[] = {
        {"fp(1, 2, 3)", "Too many arguments versus prototype."},
        {"fp(1)", "Insufficient arguments."},
        {"s.m(1)", "Insufficient arguments."},
        {"loose(1, 2, 3)", nullptr},
        {"va(1, 2, 3)", nullptr},
        {"fp(1, 2)", nullptr},
        {"lookup(0)(1, 2, 3)", "Too many arguments versus prototype."},
        {"(*lookup(0))(1)", "Insufficient arguments."},
        {"pick(0)(1)", "Insufficient arguments."},
        {"pick(0)(1, 2)", nullptr},
        // A pointer level without a list before one with a list: its own call takes any count.
        {"unlisted()(1, 2, 3)", "Too many arguments versus prototype."},
        {"(*unlisted)(4, 5)(1)", "Insufficient arguments."},
        {"unlisted(4, 5, 6)(1, 2)", nullptr},
        // A typedef of a function type inside the body; a result declared only there.
        {"tp(1, 2, 3)", "Too many arguments versus prototype."},
        {"tp(1)", "Insufficient arguments."},
        {"tp(1, 2)", nullptr},
        {"later(0)(1)", "Insufficient arguments."},
        {"(*later(0))(1, 2, 3)", "Too many arguments versus prototype."},
        {"later(0)(1, 2)", nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.call);
        const fs::path source = dir / "count.c";
        write_file(source, std::string("int f(int a, int b) { return a + b; }\n"
                                       "int (*fp)(int, int);\nint (*loose)();\n"
                                       "int (*va)(int, ...);\n"
                                       "struct T { int (*m)(int, int); } s;\n"
                                       "typedef int (*PF)(int, int);\n"
                                       "PF lookup(int k) { return f; }\n"
                                       "int (*pick(int k))(int, int) { return f; }\n"
                                       "int (*(*unlisted)())(int, int);\n"
                                       "int main(void)\n{\n    typedef int FN(int, int);\n"
                                       "    int (*later(int k))(int, int);\n    FN *tp;\n"
                                       "    fp = f;\n    loose = f;\n"
                                       "    s.m = f;\n    tp = f;\n    return ") +
                               row.call + ";\n}\nint (*later(int k))(int, int) { return f; }\n");
        const ToolRun cc = run(dir, tool("kxcc"), "--cpu 3000 -o '" + (dir / "count.bin").string() +
                                                      "' '" + source.string() + "'");
        const std::string all = cc.out + cc.err;
        if (row.message)
            EXPECT_NE(all.find(row.message), std::string::npos) << all;
        else
            EXPECT_EQ(all.find("arguments"), std::string::npos) << all;
    }
}

}  // namespace
