// says: error 7: Bad or Missing Opcode
int main()
{
    int r;
    r = 0;
#asm
    djnz
#endasm
    return r;
}
