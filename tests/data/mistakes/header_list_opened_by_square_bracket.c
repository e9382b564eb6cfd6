// says: error 3: Missing character '('.
// A header's "(" written as "[" before a parameter's type is read as its "(".
int twice[int v)
{
    return v * 2;
}
int main()
{
    printf("%d\n", twice(3));
    return 0;
}
