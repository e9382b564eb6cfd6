// origin_with_a_stray_word.c with its mistake mended: it compiles with no message.
// Nothing but options follows the size of an origin.
#rvarorg keep 0x0 0xD0FF 0x100
int main()
{
    return 0;
}
