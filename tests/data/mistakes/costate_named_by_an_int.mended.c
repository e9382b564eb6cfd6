// costate_named_by_an_int.c with its mistake mended: it compiles with no message.
int g;
int main()
{
    int r;
    r = 0;
    costate c1 { r = 1; }
    return r;
}
