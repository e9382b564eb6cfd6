// origin_past_a_load_to_ram.c with its mistake mended: it compiles with no message.
// kxcc: --project ram_load.kxp
// A load to RAM fills the RAM that takes the place of the flash below 0x40000: 0xFF:E000 is
// physical 0x0D000, below the BIOS's xmem code.


#memmap xmem
#xcodorg xa 0xFF 0xE000 0x1000 apply
int main()
{
    printf("%d\n", 7);
    return 0;
}
