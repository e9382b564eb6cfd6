// says: error 6: Redefining already defined global symbol there
// A global label ("::") is defined once in the whole program.
#asm
there::
    nop
there::
    nop
#endasm
int main()
{
    return 0;
}
