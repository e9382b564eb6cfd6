// says: warning 7: Demotion of value may lose digits.
int main()
{
    int r;
    r = 0;
#asm
    ld hl,5L
#endasm
    return r;
}
