// says: error 5: Undefined origin directive 'first'. Origin directive must be declared before use.
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// The origin a new one follows is declared before it.
#xcodorg second 0x7D 0xE000 0x1000 follows first
int main()
{
    return 0;
}
