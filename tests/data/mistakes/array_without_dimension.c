// says: error 2: Dimension missing.
int a[];
int main()
{
    int r;
    r = 0;
    r = a[0];
    return r;
}
