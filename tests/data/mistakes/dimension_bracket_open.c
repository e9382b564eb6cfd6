// says: error 2: ']' expected.
int a[3;
int main()
{
    int r;
    r = 0;
    r = a[0];
    return r;
}
