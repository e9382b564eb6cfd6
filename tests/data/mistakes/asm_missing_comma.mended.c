// asm_missing_comma.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
    ld a,3
#endasm
    return r;
}
