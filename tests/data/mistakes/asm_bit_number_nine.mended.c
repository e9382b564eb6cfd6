// asm_bit_number_nine.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
    bit 7,a
#endasm
    return r;
}
