// asm_ldp_without_open_bracket.c with its mistake mended: it compiles with no message.


int main()
{
    int r;
    r = 0;
#asm
    ld hl,0x1000
    ldp hl,(hl)
#endasm
    return r;
}
