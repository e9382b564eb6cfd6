// says: error 10: Missing '('
// ldp is an instruction of the Vireons only.
// cpu: 2000 3000
int main()
{
    int r;
    r = 0;
#asm
    ld hl,0x1000
    ldp hl,hl)
#endasm
    return r;
}
