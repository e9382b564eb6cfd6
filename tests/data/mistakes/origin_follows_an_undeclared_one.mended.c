// origin_follows_an_undeclared_one.c with its mistake mended: it compiles with no message.
// The origin a new one follows is declared before it.
#xcodorg first 0x7C 0xE000 0x1000
#xcodorg second 0x7D 0xE000 0x1000 follows first
int main()
{
    return 0;
}
