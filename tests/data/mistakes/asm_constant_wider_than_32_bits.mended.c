/* Loads a constant that fits in 32 bits into hl, so no warning is given. */
int main()
{
#asm
    ld hl, 0x1FFF
#endasm
    return 0;
}
