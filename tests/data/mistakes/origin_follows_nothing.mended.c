// origin_follows_nothing.c with its mistake mended: it compiles with no message.
// "follows" names the origin followed.
#xcodorg first 0x7C 0xE000 0x1000
#xcodorg second 0x7D 0xE000 0x1000 follows first
int main()
{
    return 0;
}
