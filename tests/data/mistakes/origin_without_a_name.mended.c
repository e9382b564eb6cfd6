// origin_without_a_name.c with its mistake mended: it compiles with no message.
// An origin directive starts with the name of the origin.
#rvarorg keep 0x0 0xD0FF 0x100
int main()
{
    return 0;
}
