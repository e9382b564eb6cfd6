// says: error 6: Unmatched '#asm'.
int main()
{
    int r;
    r = 0;
#asm
    nop
    return r;
}
