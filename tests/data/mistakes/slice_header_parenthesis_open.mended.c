// slice_header_parenthesis_open.c with its mistake mended: it compiles with no message.
int g;
int main()
{
    int r;
    r = 0;
    slice(40, 1) { g = 1; }
    return r;
}
