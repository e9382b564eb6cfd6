// asm_missing_close_parenthesis.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
    ld a,(hl)
#endasm
    return r;
}
