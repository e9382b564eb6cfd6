// says: error 7: Unsupported operator.
int main()
{
    int r;
    r = 0;
#asm
    ld a,3 < 2
#endasm
    return r;
}
