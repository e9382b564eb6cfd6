// says: error 9: Integer Constant Expected
// ipset is an instruction of the Vireons only.
// cpu: 2000 3000
int main()
{
    int r;
    r = 0;
#asm
    ipset x
#endasm
    return r;
}
