/* k is declared before the one-line asm nop, so every declaration comes before the first
   statement; it prints 1. */
int g;
int main()
{
    int k;
    asm nop
    k = 2;
    g = k + 1;
    printf("%d\n", g - k);
    return 0;
}
