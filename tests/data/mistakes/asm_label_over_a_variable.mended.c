// asm_label_over_a_variable.c with its mistake mended: it compiles with no message.
int v;
#asm
w::
    nop
#endasm
int main()
{
    int r;
    r = 0;
    r = v;
    return r;
}
