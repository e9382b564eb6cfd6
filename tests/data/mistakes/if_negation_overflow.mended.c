/*
 * -(-2147483647) is 2147483647, which fits 32 bits and is nonzero, so wide is 1.
 */
#if -(-2147483647)
const int wide = 1;
#else
const int wide = 0;
#endif
int main()
{
    printf("%d\n", wide);
    return 0;
}
