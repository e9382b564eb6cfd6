// says: warning 13: Instruction 'bit b, (ix+d)' should not be used if code wait states are being used.
// Only the first revisions of the 2000 (0 to 2) fail at these forms under code wait states:
// the row is for the 2000.
// cpu: 2000
// kxcc: --cpu-revision 2
char flags;
int main()
{
    int r;
    r = 0;
#asm
    ld ix, flags
    bit 3, (ix+0)
#endasm
    return r;
}
