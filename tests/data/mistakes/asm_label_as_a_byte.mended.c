// asm_label_as_a_byte.c with its mistake mended: it compiles with no message.
// The low byte of the label's address is taken explicitly.
void f(void)
{
#asm
    ld hl, far
    ld a, l
#endasm
}
#asm
far::
    nop
#endasm
int main()
{
    f();
    return 0;
}
