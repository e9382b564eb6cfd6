// asm_label_without_colon.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
foo: ld a,3
#endasm
    return r;
}
