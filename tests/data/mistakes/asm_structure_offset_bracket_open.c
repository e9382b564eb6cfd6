// says: error 8: Missing ']'
struct S { int a; int b; } s;
int main()
{
    int r;
    r = 0;
#asm
    ld hl,[s+b
#endasm
    return r;
}
