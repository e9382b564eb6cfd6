// array_without_dimension.c with its mistake mended: it compiles with no message.
int a[4];
int main()
{
    int r;
    r = 0;
    r = a[0];
    return r;
}
