// says: error 6: Unknown assembler directive "frob".
int main()
{
    int r;
    r = 0;
#asm frob
    nop
#endasm
    return r;
}
