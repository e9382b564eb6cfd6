// says: error 7: Origin xa puts code at physical address 0x80000, past the end of the flash at 0x80000.
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// Code goes only where the board's flash (512 KB) holds it: 0x72:E000 is physical 0x80000, the
// first byte of RAM.
#memmap xmem
#xcodorg xa 0x72 0xE000 0x1000 apply
int main()
{
    printf("%d\n", 7);
    return 0;
}
