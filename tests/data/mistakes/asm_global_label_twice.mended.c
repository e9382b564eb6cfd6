// asm_global_label_twice.c with its mistake mended: it compiles with no message.
// A global label ("::") is defined once in the whole program.
#asm
there::
    nop
elsewhere::
    nop
#endasm
int main()
{
    return 0;
}
