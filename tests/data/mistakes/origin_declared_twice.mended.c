// origin_declared_twice.c with its mistake mended: it compiles with no message.
// Each origin has a name of its own.
#rvarorg keep 0x0 0xD0FF 0x100
#rvarorg keep apply
int main()
{
    return 0;
}
