// asm_c_line_continued_into_endasm.c with its mistake mended: it compiles with no message.
int k;
int main()
{
    k = 1;
#asm
    c k = k + 1;
#endasm
    printf("%d\n", k);
    return 0;
}
