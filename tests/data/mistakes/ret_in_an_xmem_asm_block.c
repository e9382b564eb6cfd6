// says: warning 7: Using ret instruction in #asm xmem block.
// The Z180 has no lret to mend the block with.
// cpu: 2000 3000
#asm xmem
f::
    ld hl,1
    ret
#endasm
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
