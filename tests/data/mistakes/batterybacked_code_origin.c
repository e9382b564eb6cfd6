// says: error 5: An origin marked batterybacked must be an rvarorg.
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// Only variables are kept by the battery.
#xcodorg bb 0x7C 0xE000 0x1000 batterybacked
int main()
{
    return 0;
}
