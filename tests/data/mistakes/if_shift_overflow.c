// says: warning 2: The arithmetic of this #if condition overflows 32 bits: its low 32 bits are used.
#if ~0 << 31
const int top = 1;
#else
const int top = 0;
#endif
int main()
{
    printf("%d\n", top);
    return 0;
}
