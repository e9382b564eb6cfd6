// says: error 7: Bad Use of @ operator
int main()
{
    int r;
    r = 0;
#asm
    ld hl,@zz
#endasm
    return r;
}
