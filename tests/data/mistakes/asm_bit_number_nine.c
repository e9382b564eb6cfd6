// says: error 7: Missing or Bad Bit Number (0 - 7)
int main()
{
    int r;
    r = 0;
#asm
    bit 9,a
#endasm
    return r;
}
