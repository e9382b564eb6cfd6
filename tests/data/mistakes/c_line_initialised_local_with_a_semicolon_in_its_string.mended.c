// c_line_initialised_local_with_a_semicolon_in_its_string.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
    c r = sizeof("x;y");
#endasm
    return r;
}
