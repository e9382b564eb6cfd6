// says: error 10: Indexed access to simple cofunction.
cofunc int work(int a)
{
    return a + 1;
}
int main()
{
    int r;
    r = 0;
    costate { waitfordone { r = work[1](1); } }
    return r;
}
