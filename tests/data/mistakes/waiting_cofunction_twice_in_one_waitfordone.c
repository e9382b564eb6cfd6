// says: error 11: Cofunction work can wait and is called twice in one waitfordone: both calls would share its one instance.
cofunc int work(int a)
{
    yield;
    return a;
}
int main()
{
    int r;
    r = 0;
    costate { waitfordone { r = work(1); r = work(2); } }
    return r;
}
