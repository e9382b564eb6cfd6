// register_long.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    long l;
    r = 0;
    r = 1;
    l = 2;
    return r;
}
