/* sum takes useix, diff nouseix, one each; main prints 5 -1. */
useix int sum(int a, int b)
{
    return a + b;
}
nouseix int diff(int a, int b)
{
    return a - b;
}
int main()
{
    printf("%d %d\n", sum(2, 3), diff(2, 3));
    return 0;
}
