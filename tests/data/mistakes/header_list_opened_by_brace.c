// says: error 3: Missing character '('.
// A header's "(" written as "{" is read as its "(".
int twice{int v)
{
    return v * 2;
}
int main()
{
    printf("%d\n", twice(3));
    return 0;
}
