// says: warning 7: The constant 0FFFFFFFFFFh does not fit in 32 bits: its low 32 bits are used.
int main()
{
    int k;
    k = 0;
#asm
    ld hl, 0FFFFFFFFFFh
#endasm
    return 0;
}
