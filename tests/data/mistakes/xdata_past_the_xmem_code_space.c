// says: error 6: Out of xmem code space, use a larger ROM/RAM.
// The Z180 takes no origin directives: its xmem code space is the fixed layout's, far larger
// than a row's data.
// cpu: 2000 3000
#xcodorg small 0xFF 0xE000 0x20 apply
xdata table { 1L, 2L, 3L, 4L, 5L, 6L, 7L, 8L, 9L };
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
