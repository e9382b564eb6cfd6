// asm_index_out_of_range.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
    ld a,(ix+20)
#endasm
    return r;
}
