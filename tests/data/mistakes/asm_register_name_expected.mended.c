// asm_register_name_expected.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
    push hl
    pop hl
#endasm
    return r;
}
