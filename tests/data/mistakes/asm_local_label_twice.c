// says: error 8: Redefining already defined local symbol here
// A label of an assembly block is defined once.
int main()
{
#asm
here:
    nop
here:
    nop
#endasm
    return 0;
}
