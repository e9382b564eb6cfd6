// says: error 7: Byte Out of Range
int main()
{
    int r;
    r = 0;
#asm
    cp 300
#endasm
    return r;
}
