// says: error 6: Only one abandon block for each cofunction.
int g;
scofunc int work(int a)
{
    abandon { g++; }
    abandon { g--; }
    return a;
}
int main()
{
    int r;
    r = 0;
    costate { waitfordone { r = work(1); } }
    return r;
}
