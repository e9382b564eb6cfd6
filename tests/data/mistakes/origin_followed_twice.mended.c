// origin_followed_twice.c with its mistake mended: it compiles with no message.
// An origin has one follower; more origins make a chain.
#xcodorg one 0x7C 0xE000 0x1000
#xcodorg two 0x7D 0xE000 0x1000 follows one
#xcodorg three 0x7E 0xE000 0x1000 follows two
int main()
{
    return 0;
}
