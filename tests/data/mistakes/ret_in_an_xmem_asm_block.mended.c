// ret_in_an_xmem_asm_block.c with its mistake mended: it compiles with no message.


#asm xmem
f::
    ld hl,1
    lret
#endasm
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
