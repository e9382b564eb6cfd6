// two_everytime_blocks.c with its mistake mended: it compiles with no message.
int g;
cofunc int work(int a)
{
    everytime { g++; }
    return a;
}
int main()
{
    int r;
    r = 0;
    costate { waitfordone { r = work(1); } }
    return r;
}
