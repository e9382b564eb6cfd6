// "sizeof" of a call through a pointer to a function, compiled by kxcc and run by kxrun --console
// on the Vireon 2000, the 3000 and the Z180, with and without debug code: the size is that of
// the function's result, as for a call by name, whether the pointer is a variable, a pointer
// reached through another, or a number or variable cast to a function pointer, and "sizeof"
// calls nothing. A value cast to a function type (no pointer) is called by no "sizeof": that is a
// row of the mistake table (tests/data/mistakes/).
#include "KxccSupport.h"

#include <string>

namespace {

using namespace kxcc_test;

const char *const kProgram = R"(
int calls;
int h() { calls++; return 1; }
long lh() { calls++; return 2L; }
char ch() { calls++; return 'c'; }
float fh() { calls++; return 1.5; }
int (*fp)();
int (**pfp)();
long (*lfp)();
char (*cfp)();
float (*ffp)();
int main()
{
    unsigned where;
    fp = h;
    pfp = &fp;
    lfp = lh;
    cfp = ch;
    ffp = fh;
    where = (unsigned)h;
    printf("%u %u %u %u\n", sizeof((*fp)()), sizeof((*lfp)()), sizeof((*cfp)()),
           sizeof((*ffp)()));
    printf("%u %u %u %u\n", sizeof((**pfp)()), sizeof((*(long(*)())where)()),
           sizeof((*(char(*)())0x4000)()), sizeof(lfp()) + sizeof((*lh)()));
    printf("%d ", calls);
    printf("%ld ", (*lfp)() + (**pfp)());
    printf("%d\n", calls);
    return 0;
}
)";

class SizeofCallRun : public Folder, public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(SizeofCallRun, TheSizeOfACallThroughAPointerIsItsResultsAndNothingIsCalled)
{
    expect_program_prints(dir, GetParam(), "sizeof_call", kProgram, "2 4 1 4\n2 4 1 8\n0 3 2\n");
}

INSTANTIATE_TEST_SUITE_P(Processors, SizeofCallRun, ::testing::ValuesIn(kProcessorVariants),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
