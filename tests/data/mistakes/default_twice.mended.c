// default_twice.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
    switch (r) {
    default:
        r = 1;
    }
    return r;
}
