// two_abandon_blocks.c with its mistake mended: it compiles with no message.
int g;
scofunc int work(int a)
{
    abandon { g++; }
    return a;
}
int main()
{
    int r;
    r = 0;
    costate { waitfordone { r = work(1); } }
    return r;
}
