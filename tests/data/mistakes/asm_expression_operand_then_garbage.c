// says: error 10: Syntax error - or garbage at end of program.
// An operand's expression followed by what can neither go on with it nor end the statement:
// said at that text, never dropped.
char g;
int main()
{
    int r;
    r = 0;
#asm
    ld a, 1 ? 2
    ld (g), a
#endasm
    r = g;
    return r;
}
