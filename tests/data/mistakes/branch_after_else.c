// says: error 6: #elif after the group's #else.
#define LEVEL 1
#if LEVEL == 1
const int level = 1;
#else
#elif LEVEL == 2
const int level = 2;
#endif
int main()
{
    return level - 1;
}
