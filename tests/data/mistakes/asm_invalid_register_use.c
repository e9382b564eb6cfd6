// says: error 7: Invalid Register Usage
int main()
{
    int r;
    r = 0;
#asm
    ld sp,de
#endasm
    return r;
}
