// says: error 3: Old style declarations are not allowed in cofunctions.
cofunc int work(a)
int a;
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
