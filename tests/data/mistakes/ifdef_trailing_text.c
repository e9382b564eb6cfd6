// says: error 2: Garbage at end of #ifdef statement.
#ifdef DEBUG_ON extra
const int trace = 1;
#else
const int trace = 0;
#endif
int main()
{
    printf("%d\n", trace);
    return 0;
}
