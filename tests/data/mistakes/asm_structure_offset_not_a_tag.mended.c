// asm_structure_offset_not_a_tag.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
    ld hl,3
#endasm
    return r;
}
