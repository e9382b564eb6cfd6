// says: error 4: ']' expected.
// A parameter's dimension closed by "[" where its "]" belongs: said once, and read as the "]",
// so the next parameter is the list's and the body compiles.
int f(int a[4[, int b)
{
    return a[0] + b;
}
int main()
{
    int v[4];
    v[0] = 1;
    printf("%d\n", f(v, 2));
    return 0;
}
