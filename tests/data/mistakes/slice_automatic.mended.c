// slice_automatic.c with its mistake mended: it compiles with no message.
int c, g;
void f(int a)
{
    g = a;
    slice(30, 1) {
        c = g;
    }
}
int main()
{
    int r;
    r = 0;
    f(1);
    return r;
}
