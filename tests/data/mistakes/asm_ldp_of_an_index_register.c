// says: error 9: Invalid operand.
// ldp is an instruction of the Vireons only.
// cpu: 2000 3000
int main()
{
    int r;
    r = 0;
#asm
    ldp (bc),hl
#endasm
    return r;
}
