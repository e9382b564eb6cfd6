// says: error 7: Only One Undefined Label per Parameter
int main()
{
    int r;
    r = 0;
#asm
    ld hl,zz1+zz2
#endasm
    return r;
}
