// says: error 5: Syntax error in origin directive.
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// Nothing but options follows the size of an origin.
#rvarorg keep 0x0 0xD0FF 0x100 ; extra
int main()
{
    return 0;
}
