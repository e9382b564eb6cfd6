// The forms beside three refusals of the assignment checks, compiled by kxcc without a message and
// run by kxrun --console on the Vireon 2000, the 3000 and the Z180, with and without debug code;
// each must print what its C means. The refused forms themselves are rows of the mistake table
// (tests/data/mistakes/).
//
// - A cofunction's address goes into no function pointer (2103): an ordinary function's does,
//   by its name and by "&", assigned, passed, in an initialiser and in an array of pointers, and
//   is called through it; cofunctions (plain, indexed, single-user) are called by name inside
//   "waitfordone", also as arguments of an ordinary call there.
// - A cofunction's arguments are checked against its parameters ("Wrong type for parameter %d."
//   and the like): arguments of the parameters' own types, a char or a constant for an int, a
//   long widened from an int, a pointer to void for any pointer and any pointer for a void one,
//   an array for a pointer, are passed without a word and arrive as C converts them.
// - An element of an initialised array is read-only as the initialised variable is (442): a
//   plain array's elements are written by index, through its address plus an offset, by a
//   compound assignment and by "++"/"--"; an initialised array of pointers is read, and what its
//   pointers reach is written through them, and so is what the functions of an initialised table
//   give; a pointer the program made from an initialised
//   array compiles (the write lies on a path the run never takes).
// - A whole array takes no cofunction's value in "waitfordone" (403): an element does, of a
//   global, a local, a static, a member and a member reached through a pointer, by a constant
//   and by a computed index, of int, char and long arrays.
#include "KxccSupport.h"

#include <sstream>
#include <string>

namespace {

using namespace kxcc_test;

struct Case {
    const char *name;
    const char *source;
    const char *expected;
    const char *said = nullptr;  // the one warning the compile gives, or none
};

const Case kCases[] = {
    {"function_pointers", R"(
int twice(int x) { return 2 * x; }
int thrice(int x) { return 3 * x; }
int (*fp)(int);
int (* const init)(int) = twice;
int (*table[2])(int);
int apply(int (*f)(int), int v) { return f(v); }
cofunc int co(int a) { yield; return a + 1; }
cofunc int ci[2](int a) { yield; return a * 10; }
scofunc int sc(int a) { yield; return a - 1; }
int main()
{
    int r, s, t, done;
    table[0] = twice;
    table[1] = &thrice;
    fp = twice;
    printf("%d ", fp(4));
    fp = &thrice;
    printf("%d %d ", (*fp)(4), init(5));
    printf("%d %d %d\n", table[0](6), table[1](6), apply(&twice, 7) + apply(thrice, 1));
    done = 0;
    while (!done) {
        costate {
            waitfordone { r = co(4); s = ci[1](3); t = sc(9); }
            printf("%d %d %d\n", r, s, t);
            waitfordone { r = co(apply(twice, 5)); }
            printf("%d\n", r);
            done = 1;
        }
    }
    return 0;
}
)",
     "8 12 10 12 18 17\n5 30 8\n11\n"},
    {"cofunction_arguments", R"(
int k;
long big;
const char tag[4] = "ab";
void *anything;
cofunc long work(long *lp, char *cp, int n, void *v)
{
    yield;
    *lp = *lp + n;
    return *lp + cp[1] + (v != 0);
}
cofunc long count(int n, long l, unsigned char c) { yield; return n + l + c; }
int main()
{
    long r, q;
    char c;
    int done;
    big = 100000L;
    anything = &k;
    c = 7;
    k = -3;
    done = 0;
    while (!done) {
        costate {
            waitfordone { r = work(&big, tag, k, anything); }
            printf("%ld %ld\n", r, big);
            waitfordone { r = work((void *)&big, tag, c, &big); }
            printf("%ld %ld\n", r, big);
            waitfordone { q = count(c, k, 200); }
            printf("%ld\n", q);
            waitfordone { q = count('A', 1, c); }
            printf("%ld\n", q);
            done = 1;
        }
    }
    return 0;
}
)",
     "100096 99997\n100103 100004\n204\n73\n"},
    {"array_writes", R"(
const unsigned char t[5] = { 1, 2, 3, 4, 5 };
const int grid[2][3] = { { 1, 2, 3 }, { 4, 5, 6 } };
int a, b;
int *const refs[2] = { &a, &b };
unsigned char buf[5];
int never;
int main()
{
    unsigned char *p;
    int i;
    for (i = 0; i < 5; ++i)
        buf[i] = t[i];
    buf[2] = 99;
    *(buf + 1) = 40;
    buf[3] += 10;
    buf[4]++;
    --buf[0];
    p = buf;
    p[0] += t[4];
    printf("%d %d %d %d %d\n", buf[0], buf[1], buf[2], buf[3], buf[4]);
    *refs[0] = 7;
    refs[1][0] = grid[1][2] + *(t + 1);
    ++*refs[0];
    printf("%d %d %d\n", a, b, grid[0][1] + *(*(grid + 1) + 2));
    p = (unsigned char *)t;
    if (never) {
        p[1] = 40;
        *((unsigned char *)t + 2) = 3;
    }
    printf("%d %d\n", t[1], t[2]);
    return 0;
}
)",
     "5 40 99 14 6\n8 8 8\n2 3\n",
     // The array of pointers is read-only, what they point to is not: its base type is no const.
     "Initialized variables are placed in flash as constants."},
    {"calls_through_a_read_only_table", R"(
char buf[4];
char *get(void) { return buf; }
char *(* const getters[1])(void) = { get };
int main()
{
    *getters[0]() = 'x';
    getters[0]()[1] = 'y';
    *(getters[0]() + 2) = 'z';
    printf("%c%c%c\n", buf[0], buf[1], buf[2]);
    return 0;
}
)",
     "xyz\n",
     // The table is read-only, what its functions give is not.
     "Initialized variables are placed in flash as constants."},
    {"waitfordone_array_elements", R"(
struct Box { int v[3]; char c[2]; };
struct Box box;
struct Box *bp;
int g[4];
long lg[2];
cofunc int co[4](int a) { yield; return a * 3; }
int main()
{
    int loc[3], i, done;
    static int st[2];
    bp = &box;
    i = 2;
    done = 0;
    while (!done) {
        costate {
            waitfordone { g[1] = co[0](1); loc[i] = co[1](2); st[0] = co[2](3); box.v[2] = co[3](4); }
            waitfordone { bp->v[0] = co[0](5); bp->c[1] = co[1](6); lg[1] = co[2](7); g[i + 1] = co[3](8); }
            done = 1;
        }
    }
    printf("%d %d %d %d\n", g[1], loc[2], st[0], box.v[2]);
    printf("%d %d %ld %d\n", box.v[0], box.c[1], lg[1], g[3]);
    return 0;
}
)",
     "3 6 9 12\n15 18 21 24\n"},
};

struct ProgramRun {
    Case program;
    ProcessorVariant variant;
};
void PrintTo(const ProgramRun &r, std::ostream *os) { *os << r.program.name << "_" << r.variant.name; }

std::vector<ProgramRun> runs()
{
    std::vector<ProgramRun> all;
    for (const Case &c : kCases)
        for (const ProcessorVariant &v : kProcessorVariants)
            all.push_back({c, v});
    return all;
}

class AssignmentCheckNeighbour : public Folder, public ::testing::WithParamInterface<ProgramRun> {};

TEST_P(AssignmentCheckNeighbour, CompilesWithoutAWordAndRunsAsCMeansIt)
{
    const ProgramRun &r = GetParam();
    const ToolRun program = compile_and_run_program(dir, r.program.name, r.program.source, r.variant);
    EXPECT_EQ(program.out, r.program.expected) << first_difference(program.out, r.program.expected);
    // Nothing said but what the case names.
    const ToolRun cc = run(dir, tool("kxcc"), std::string(r.variant.kxcc) + " -o '" +
                                                  (dir / "again.bin").string() + "' '" +
                                                  (dir / (std::string(r.program.name) + ".c")).string() + "'");
    EXPECT_EQ(cc.status, 0);
    EXPECT_EQ(cc.err.find("error"), std::string::npos) << cc.err;
    int warnings = 0;
    std::istringstream lines(cc.err);
    for (std::string line; std::getline(lines, line);)
        warnings += line.rfind("warning ", 0) == 0;
    EXPECT_EQ(warnings, r.program.said ? 1 : 0) << cc.err;
    if (r.program.said) {
        EXPECT_NE(cc.err.find(r.program.said), std::string::npos) << cc.err;
    }
}
INSTANTIATE_TEST_SUITE_P(Programs, AssignmentCheckNeighbour, ::testing::ValuesIn(runs()),
                         [](const auto &i) {
                             return std::string(i.param.program.name) + "_" + i.param.variant.name;
                         });

}  // namespace
