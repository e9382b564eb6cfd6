// asm_long_constant.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
    ld hl,5
#endasm
    return r;
}
