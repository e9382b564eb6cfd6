// c_line_block_declaration_without_semicolon.c with its mistake mended: it compiles with no message.
int g;
#asm
c { typedef int TT; }
#endasm
int main()
{
    g = 3;
    printf("%d\n", g);
    return 0;
}
