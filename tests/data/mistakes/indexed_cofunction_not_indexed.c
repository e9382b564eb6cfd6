// says: error 10: Simple access to indexed cofunction.
cofunc int work[2](int a)
{
    return a;
}
int main()
{
    int r;
    r = 0;
    costate { waitfordone { r = work(1); } }
    return r;
}
