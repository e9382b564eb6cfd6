// says: error 6: Only one everytime statement valid for each cofunction.
int g;
cofunc int work(int a)
{
    everytime { g++; }
    everytime { g--; }
    return a;
}
int main()
{
    int r;
    r = 0;
    costate { waitfordone { r = work(1); } }
    return r;
}
