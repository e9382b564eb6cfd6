// asm_invalid_register_use.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
    ld sp,hl
#endasm
    return r;
}
