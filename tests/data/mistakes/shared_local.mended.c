// shared_local.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    static int s;
    r = 0;
    s = 1;
    r = s;
    return r;
}
