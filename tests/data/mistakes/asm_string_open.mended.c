// asm_string_open.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
#asm
    db "abc"
#endasm
    return r;
}
