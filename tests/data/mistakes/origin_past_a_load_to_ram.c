// says: error 8: Origin xa puts code at physical address 0x40000, past the end of the memory a load to RAM fills at 0x40000.
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// kxcc: --project ram_load.kxp
// A load to RAM fills the RAM that takes the place of the flash below 0x40000: 0x32:E000 is
// physical 0x40000, where the flash stays as it was.
#memmap xmem
#xcodorg xa 0x32 0xE000 0x1000 apply
int main()
{
    printf("%d\n", 7);
    return 0;
}
