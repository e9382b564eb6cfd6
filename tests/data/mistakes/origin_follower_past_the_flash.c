// says: error 8: Origin xb puts code at physical address 0x80000, past the end of the flash at 0x80000.
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// The code that fills the first origin goes on in its follower, which must lie in the flash as
// well: said at the follower's directive.
#memmap xmem
#xcodorg xa 0xFF 0xE000 0x40 apply
#xcodorg xb 0x72 0xE000 0x1000 follows xa
int g;
int main()
{
    g = 3;
    g = g * 5 + 1;
    g = g * 7 + 2;
    g = g * 9 + 3;
    g = g * 11 + 4;
    printf("%d\n", g);
    return 0;
}
