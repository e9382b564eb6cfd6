// origins_overlap.c with its mistake mended: it compiles with no message.
// Two origins never share memory.
#xcodorg one 0x7C 0xE000 0x1000 apply
#xcodorg two 0x7D 0xE000 0x1000
int main()
{
    return 0;
}
