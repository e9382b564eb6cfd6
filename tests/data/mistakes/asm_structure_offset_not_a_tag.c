// says: error 7: Bad or Missing structure Tag or Field
int main()
{
    int r;
    r = 0;
#asm
    ld hl,[3
#endasm
    return r;
}
