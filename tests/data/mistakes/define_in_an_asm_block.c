// says: error 7: Using #define forbidden in assembly blocks is forbidden. Place the #define before or after the block
int main()
{
    int r;
    r = 0;
#asm
#define Q 1
    nop
#endasm
    return r;
}
