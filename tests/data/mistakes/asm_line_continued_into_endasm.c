// says: error 10: Syntax error - or garbage at end of program.
// A backslash at the end of an assembly line joins no directive to it: the "#endasm" after it
// still ends the block, and the backslash is the one mistake, said at its line.
int k;
int main()
{
    k = 1;
#asm
    ld hl, 2
    ld (k), hl \
#endasm
    printf("%d\n", k);
    return 0;
}
