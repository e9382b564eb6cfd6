// xmem_directive_in_a_function_asm_block.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
    nop
#endasm
    return r;
}
