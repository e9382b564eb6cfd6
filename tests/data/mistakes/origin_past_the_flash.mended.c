// origin_past_the_flash.c with its mistake mended: it compiles with no message.
// Code goes only where the board's flash (512 KB) holds it: 0xFF:E000 is physical 0x0D000, the
// free flash between the root constants and the BIOS's xmem code.


#memmap xmem
#xcodorg xa 0xFF 0xE000 0x1000 apply
int main()
{
    printf("%d\n", 7);
    return 0;
}
