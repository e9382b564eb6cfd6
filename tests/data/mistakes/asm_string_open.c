// says: error 7: Invalid String Constant
int main()
{
    int r;
    r = 0;
#asm
    db "abc
#endasm
    return r;
}
