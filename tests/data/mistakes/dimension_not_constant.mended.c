// dimension_not_constant.c with its mistake mended: it compiles with no message.
int n;
int a[3];
int main()
{
    int r;
    r = 0;
    r = a[0];
    return r;
}
