// says: error 7: Auto (on stack) variable not allowed.
int count()
{
    int n;
#GLOBAL_INIT
    {
        n = 10;
    }
    n++;
    return n;
}
int main()
{
    int r;
    r = count();
    return r;
}
