// asm_bad_rst.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
    rst 0x10
#endasm
    return r;
}
