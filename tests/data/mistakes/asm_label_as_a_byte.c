// says: error 11: 8 bit value out of range.
// A byte operand cannot hold the address of a label placed later (above 255): said where the
// label is placed, which completes the operand.
void f(void)
{
#asm
    ld a, far
#endasm
}
#asm
far::
    nop
#endasm
int main()
{
    f();
    return 0;
}
