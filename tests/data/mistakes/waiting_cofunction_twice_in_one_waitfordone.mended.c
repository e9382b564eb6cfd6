// waiting_cofunction_twice_in_one_waitfordone.c with its mistake mended: it compiles with no message.
cofunc int work(int a)
{
    yield;
    return a;
}
int main()
{
    int r;
    r = 0;
    costate { waitfordone { r = work(1); } }
    return r;
}
