// costate_with_an_unknown_option.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
    costate c1 always_on { r = 1; }
    return r;
}
