#ifdef DEBUG_ON // extra
const int trace = 1;
#else
const int trace = 0;
#endif
#ifndef DEBUG_ON /* a comment after the name */
const int quiet = 1;
#endif
int main()
{
    printf("%d %d\n", trace, quiet);
    return 0;
}
