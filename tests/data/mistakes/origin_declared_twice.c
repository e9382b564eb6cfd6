// says: error 6: Duplicate origin directive defined.
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// Each origin has a name of its own.
#rvarorg keep 0x0 0xD0FF 0x100
#rvarorg keep 0x0 0xD0FF 0x100
int main()
{
    return 0;
}
