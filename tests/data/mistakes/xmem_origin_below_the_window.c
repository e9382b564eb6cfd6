// says: warning 5: Address 88:2000 for #xcodorg not in xmem, converting to 7C:E000
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// An xmem code origin is given by its address in the xmem window.
#xcodorg low 0x88 0x2000 0x1000
int main()
{
    return 0;
}
