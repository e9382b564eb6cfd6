// origin_follows_itself.c with its mistake mended: it compiles with no message.
// An origin follows another one.
#xcodorg zero 0x7B 0xE000 0x1000
#xcodorg one 0x7C 0xE000 0x1000 follows zero
int main()
{
    return 0;
}
