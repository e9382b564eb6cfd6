// says: error 7: Register Name Expected
int main()
{
    int r;
    r = 0;
#asm
    push 3
#endasm
    return r;
}
