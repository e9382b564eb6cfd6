// bit_number_too_large.c with its mistake mended: it compiles with no message.
long v;
int main()
{
    int r;
    r = 0;
    r = BIT(&v, 31);
    return r;
}
