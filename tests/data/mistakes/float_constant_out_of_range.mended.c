// float_constant_out_of_range.c with its mistake mended: it compiles with no message.
float f;
int main()
{
    int r;
    r = 0;
    f = 1e30;
    return r;
}
