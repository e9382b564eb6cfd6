// asm_at_operator.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
    ld hl,@sp
#endasm
    return r;
}
