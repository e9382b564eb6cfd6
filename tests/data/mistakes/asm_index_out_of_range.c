// says: error 7: Index Out of Range
int main()
{
    int r;
    r = 0;
#asm
    ld a,(ix+200)
#endasm
    return r;
}
