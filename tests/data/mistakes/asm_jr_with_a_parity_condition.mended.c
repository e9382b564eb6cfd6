// asm_jr_with_a_parity_condition.c with its mistake mended: it compiles with no message.


int main()
{
    int r;
    r = 0;
#asm
back:
    jr nz,back
#endasm
    return r;
}
