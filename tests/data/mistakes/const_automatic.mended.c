// const_automatic.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    static const int c = 1;
    r = 0;
    r = c;
    return r;
}
