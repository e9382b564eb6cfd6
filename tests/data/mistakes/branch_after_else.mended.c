// branch_after_else.c with its mistake mended: it compiles with no message.
#define LEVEL 1
#if LEVEL == 1
const int level = 1;
#elif LEVEL == 2
const int level = 2;
#endif
int main()
{
    return level - 1;
}
