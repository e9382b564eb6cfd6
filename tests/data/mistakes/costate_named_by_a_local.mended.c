// costate_named_by_a_local.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    static CoData c1;
    r = 0;
    costate c1 { r = 1; }
    return r;
}
