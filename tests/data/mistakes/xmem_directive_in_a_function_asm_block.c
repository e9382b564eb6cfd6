// says: warning 6: Directive xmem ignored in #asm block.
int main()
{
    int r;
    r = 0;
#asm xmem
    nop
#endasm
    return r;
}
