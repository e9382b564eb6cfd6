// asm_two_undefined_labels.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
    ld hl,0
#endasm
    return r;
}
