// asm_directive_line_continued.c with its mistake mended: it compiles with no message.
int k;
int main()
{
    k = 1;
#asm
    ld hl, 2
    ld (k), hl
#endasm
    printf("%d\n", k);
    return 0;
}
