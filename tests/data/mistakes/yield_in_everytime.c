// says: error 5: Cannot return, yield, abort, waitfor, or goto in an everytime statement.
int g;
cofunc int work(int a)
{
    everytime { yield; }
    return a;
}
int main()
{
    int r;
    r = 0;
    costate { waitfordone { r = work(1); } }
    return r;
}
