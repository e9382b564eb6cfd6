// says: error 7: Unrecognized Token
int main()
{
    int r;
    r = 0;
#asm
    ld a,3
#endasm
    return r;
}
