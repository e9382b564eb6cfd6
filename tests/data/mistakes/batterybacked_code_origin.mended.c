// batterybacked_code_origin.c with its mistake mended: it compiles with no message.
// Only variables are kept by the battery.
#rvarorg bb 0x0 0xD0FF 0x100 batterybacked
int main()
{
    return 0;
}
