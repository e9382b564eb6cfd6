// asm_two_prefixes.c with its mistake mended: it compiles with no message.


int main()
{
    int r;
    r = 0;
#asm
    ioi ld a,(hl)
#endasm
    return r;
}
