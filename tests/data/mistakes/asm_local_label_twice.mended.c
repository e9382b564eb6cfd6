// asm_local_label_twice.c with its mistake mended: it compiles with no message.
// A label of an assembly block is defined once.
int main()
{
#asm
here:
    nop
there:
    nop
#endasm
    return 0;
}
