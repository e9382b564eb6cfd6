// says: error 2: Only cofunctions can be indexed.
int f[2](int a);
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
