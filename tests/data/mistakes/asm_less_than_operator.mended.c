// asm_less_than_operator.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
    ld a,3 << 2
#endasm
    return r;
}
