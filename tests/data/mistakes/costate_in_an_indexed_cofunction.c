// says: error 5: Costatements/slice statements not allowed in indexed cofuctions.
int g;
cofunc int work[2](int a)
{
    costate { g = a; }
    return a;
}
int main()
{
    int r;
    r = 0;
    costate { waitfordone { r = work[0](1); } }
    return r;
}
