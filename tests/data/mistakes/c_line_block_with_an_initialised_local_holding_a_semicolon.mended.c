// c_line_block_with_an_initialised_local_holding_a_semicolon.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
    c { static char *m; m = "x;y"; r = 1; }
#endasm
    return r;
}
