// indexed_cofunction_not_indexed.c with its mistake mended: it compiles with no message.
cofunc int work[2](int a)
{
    return a;
}
int main()
{
    int r;
    r = 0;
    costate { waitfordone { r = work[1](1); } }
    return r;
}
