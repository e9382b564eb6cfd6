// slice_size_a_variable.c with its mistake mended: it compiles with no message.
int n, g;
int main()
{
    int r;
    r = 0;
    slice(40, 1) { g = 1; }
    return r;
}
