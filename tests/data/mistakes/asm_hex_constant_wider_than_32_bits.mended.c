/* Loads the h-suffixed constant 0FFFFh, which fits in 32 bits, so no warning is given. */
int main()
{
    int k;
    k = 0;
#asm
    ld hl, 0FFFFh
#endasm
    return 0;
}
