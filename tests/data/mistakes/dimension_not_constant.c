// says: error 3: Constant expression expected.
int n;
int a[n];
int main()
{
    int r;
    r = 0;
    r = a[0];
    return r;
}
