// says: error 9: Multiple prefixes not permitted.
// The Z180 has no I/O prefixes.
// cpu: 2000 3000
int main()
{
    int r;
    r = 0;
#asm
    ioi ioe ld a,(hl)
#endasm
    return r;
}
