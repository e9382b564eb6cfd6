// origin_follower_past_the_flash.c with its mistake mended: it compiles with no message.
// The code that fills the first origin goes on in its follower, which must lie in the flash as
// well: both in the free flash below the BIOS's xmem code.


#memmap xmem
#xcodorg xa 0xFF 0xE000 0x40 apply
#xcodorg xb 0xFF 0xF000 0x1000 follows xa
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
