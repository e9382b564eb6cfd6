// asm_jump_out_of_range.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
// jp back below holds this label's full 16-bit address, so no distance between them limits it.
back:
    // Fifty 3-byte loads, 150 bytes in all, which a relative jump back over them could not span.
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    jp back
#endasm
    return r;
}
