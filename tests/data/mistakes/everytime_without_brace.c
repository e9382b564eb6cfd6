// says: error 5: Expecting '}'.
int g;
cofunc int work(int a)
{
    everytime g++;
    return a;
}
int main()
{
    int r;
    r = 0;
    // The costate waits in waitfordone for work(1) to finish, then stores its result, 1, in r.
    costate { waitfordone { r = work(1); } }
    return r;
}
