// says: error 7: Invalid RST Address
int main()
{
    int r;
    r = 0;
#asm
    rst 0x13
#endasm
    return r;
}
