// hex_constant_without_digits.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
    r = 0x1;
    return r;
}
