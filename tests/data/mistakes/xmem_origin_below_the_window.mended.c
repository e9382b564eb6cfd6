// xmem_origin_below_the_window.c with its mistake mended: it compiles with no message.
// An xmem code origin is given by its address in the xmem window.
#xcodorg low 0x7C 0xE000 0x1000
int main()
{
    return 0;
}
