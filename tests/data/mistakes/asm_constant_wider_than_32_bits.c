// says: warning 5: The constant 0x1FFFFFFFFF does not fit in 32 bits: its low 32 bits are used.
int main()
{
#asm
    ld hl, 0x1FFFFFFFFF
#endasm
    return 0;
}
