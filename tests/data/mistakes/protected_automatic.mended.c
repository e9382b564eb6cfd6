// protected_automatic.c with its mistake mended: it compiles with no message.
protected int p;
int main()
{
    int r;
    r = 0;
    p = 1;
    r = p;
    return r;
}
