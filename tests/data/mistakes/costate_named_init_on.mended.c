// costate_named_init_on.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
    costate c1 init_on { r = 1; }
    return r;
}
