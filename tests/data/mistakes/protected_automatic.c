// says: error 5: Shared & protected: for Global,External and Pointers only.
int main()
{
    int r;
    protected int p;
    r = 0;
    p = 1;
    r = p;
    return r;
}
