// origin_of_size_zero.c with its mistake mended: it compiles with no message.
// An origin holds at least one byte.
#xcodorg none 0x7C 0xE000 0x1000
int main()
{
    return 0;
}
