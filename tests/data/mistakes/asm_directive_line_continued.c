// says: error 8: Unknown assembler directive "\".
// The "#asm" line holds the block's options alone: a backslash at its end joins the block's
// first line to it no more, and is said once as the option it is not.
int k;
int main()
{
    k = 1;
#asm \
    ld hl, 2
    ld (k), hl
#endasm
    printf("%d\n", k);
    return 0;
}
