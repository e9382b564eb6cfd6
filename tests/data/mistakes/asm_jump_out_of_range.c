// says: error 58: Jump out of Range
int main()
{
    int r;
    r = 0;
#asm
// The jr back below is a relative jump of at most -128 bytes, but it must cross the loads and its
// own 2 bytes: 3 × 50 + 2 = 152.
back:
    // There are fifty 3-byte loads; 42 or fewer would bring the jump within range.
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    ld hl,0
    jr back
#endasm
    return r;
}
