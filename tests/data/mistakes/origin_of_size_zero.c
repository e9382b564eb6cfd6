// says: warning 5: Size specified in origin directive is zero.
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// An origin holds at least one byte.
#xcodorg none 0x7C 0xE000 0x0
int main()
{
    return 0;
}
