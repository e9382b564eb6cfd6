// costate_in_an_indexed_cofunction.c with its mistake mended: it compiles with no message.
int g;
cofunc int work[2](int a)
{
    g = a;
    return a;
}
int main()
{
    int r;
    r = 0;
    costate { waitfordone { r = work[0](1); } }
    return r;
}
