// asm_djnz_without_target.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
back:
    djnz back
#endasm
    return r;
}
