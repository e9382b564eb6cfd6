// waitfordone_of_a_plain_function.c with its mistake mended: it compiles with no message.
cofunc int work(int a)
{
    return a + 1;
}
int main()
{
    int r;
    r = 0;
    costate { waitfordone { r = work(1); } }
    return r;
}
