// says: error 5: Invalid name for origin directive.
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// An origin directive starts with the name of the origin.
#rvarorg 0x0 0xD0FF 0x100
int main()
{
    return 0;
}
