// cofunc_max_instance_of_a_function.c with its mistake mended: it compiles with no message.
cofunc int work[3](int a)
{
    return a;
}
int main()
{
    int r;
    r = 0;
    r = CofuncMaxInstance(work);
    return r;
}
