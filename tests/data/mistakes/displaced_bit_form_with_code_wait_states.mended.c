// displaced_bit_form_with_code_wait_states.c with its mistake mended: it compiles with no
// message. The bit is tested through hl, a form without a displacement.



char flags;
int main()
{
    int r;
    r = 0;
#asm
    ld hl, flags
    bit 3, (hl)
#endasm
    return r;
}
