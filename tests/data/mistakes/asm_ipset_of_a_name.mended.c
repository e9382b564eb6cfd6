// asm_ipset_of_a_name.c with its mistake mended: it compiles with no message.


int main()
{
    int r;
    r = 0;
#asm
    ipset 1
#endasm
    return r;
}
