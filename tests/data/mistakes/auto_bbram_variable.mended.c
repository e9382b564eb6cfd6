// auto_bbram_variable.c with its mistake mended: it compiles with no message.
// A bbram variable is static: without "auto" the declaration says what it is.

#rvarorg keep 0x0 0xD0FF 0x100 batterybacked
int main()
{
    bbram int count;
    int r;
    r = 0;
    count = 1;
    r = count;
    return r;
}
