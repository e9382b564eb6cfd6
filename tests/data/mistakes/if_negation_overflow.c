// says: warning 2: The arithmetic of this #if condition overflows 32 bits: its low 32 bits are used.
#if -(-2147483647 - 1)
const int wide = 1;
#else
const int wide = 0;
#endif
int main()
{
    printf("%d\n", wide);
    return 0;
}
