// origin_size_past_a_megabyte.c with its mistake mended: it compiles with no message.
// An origin lies within the megabyte of physical memory.
#xcodorg big 0x7C 0xE000 0x1000
int main()
{
    return 0;
}
