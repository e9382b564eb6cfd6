// slice_buffer_automatic.c with its mistake mended: it compiles with no message.
int g;
int main()
{
    int r;
    static char b[60];
    r = 0;
    slice(b, 60, 1) { g = 1; }
    return r;
}
