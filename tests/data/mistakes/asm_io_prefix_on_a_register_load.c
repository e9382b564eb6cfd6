// says: error 9: Memory mapped I/O not allowed.
// The Z180 has no I/O prefixes.
// cpu: 2000 3000
int main()
{
    int r;
    r = 0;
#asm
    ioi ld a,b
#endasm
    return r;
}
