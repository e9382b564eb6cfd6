// says: warning 5: Size specified in origin directive exceeds 1 megabyte memory space.
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// An origin lies within the megabyte of physical memory.
#xcodorg big 0x7C 0xE000 0x100000
int main()
{
    return 0;
}
