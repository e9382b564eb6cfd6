// slice_buffer_missing_comma.c with its mistake mended: it compiles with no message.
char b[60];
int g;
int main()
{
    int r;
    r = 0;
    slice(b, 60, 1) { g = 1; }
    return r;
}
