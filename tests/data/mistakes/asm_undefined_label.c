// says: error 7: Undefined (but used) global label zork
int main()
{
    int r;
    r = 0;
#asm
    ld hl,zork
#endasm
    return r;
}
