// says: error 2: Only one of useix and nouseix can be given: 'nouseix' follows 'useix'.
useix nouseix int sum(int a, int b)
{
    return a + b;
}
int main()
{
    printf("%d\n", sum(2, 3));
    return 0;
}
