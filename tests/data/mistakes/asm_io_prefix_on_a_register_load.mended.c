// asm_io_prefix_on_a_register_load.c with its mistake mended: it compiles with no message.


int main()
{
    int r;
    r = 0;
#asm
    ld a,b
#endasm
    return r;
}
