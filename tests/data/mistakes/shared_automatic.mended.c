// shared_automatic.c with its mistake mended: it compiles with no message.
int g;
int main()
{
    int r;
    int s;
    shared int *q;
    r = 0;
    s = 1;
    q = &g;
    r = s + *q;
    return r;
}
