// asm_ldp_of_an_index_register.c with its mistake mended: it compiles with no message.


int main()
{
    int r;
    r = 0;
#asm
    ldp (hl),hl
#endasm
    return r;
}
