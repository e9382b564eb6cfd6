// says: error 9: Alternate destination register not allowed.
// The Z180 has no altd prefix.
// cpu: 2000 3000
int main()
{
    int r;
    r = 0;
#asm
    altd push hl
    pop hl
#endasm
    return r;
}
