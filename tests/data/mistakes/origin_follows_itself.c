// says: error 5: Origin directive 'one' cannot follow itself.
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// An origin follows another one.
#xcodorg one 0x7C 0xE000 0x1000 follows one
int main()
{
    return 0;
}
