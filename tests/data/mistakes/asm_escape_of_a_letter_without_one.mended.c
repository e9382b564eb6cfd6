// An escape the assembler does not know, in a block and in a one-line statement, is said once
// each though the assembler reads an operand more than once; a known one says nothing.
char gq, gw, gn;
int main()
{
#asm
    ld a, 'q'
    ld (gq), a
    ld a, '\n'
    ld (gn), a
#endasm
    asm ld a, 'w'
    asm ld (gw), a
    printf("%d %d %d\n", gq, gw, gn);
    return 0;
}
