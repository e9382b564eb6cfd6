// xdata_past_the_xmem_code_space.c with its mistake mended: it compiles with no message.
// The block of 32 bytes ends at the origin's last byte.


#xcodorg small 0xFF 0xE000 0x20 apply
xdata table { 1L, 2L, 3L, 4L, 5L, 6L, 7L, 8L };
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
