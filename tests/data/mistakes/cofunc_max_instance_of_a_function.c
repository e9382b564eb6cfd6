// says: error 7: Invalid usage CofuncMaxInstance(CofPtr*).
int f(int a) { return a; }
int main()
{
    int r;
    r = 0;
    r = CofuncMaxInstance(f);
    return r;
}
