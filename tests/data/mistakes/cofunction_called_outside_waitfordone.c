// says: error 7: Cofunctions must be called from a waitfordone statement.
cofunc int work(int a) { return a; }
int main()
{
    int r;
    r = 0;
    r = work(1);
    return r;
}
