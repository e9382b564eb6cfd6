// asm_byte_out_of_range.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
    cp 30
#endasm
    return r;
}
