// says: error 7: Missing ','
int main()
{
    int r;
    r = 0;
#asm
    ld a 3
#endasm
    return r;
}
