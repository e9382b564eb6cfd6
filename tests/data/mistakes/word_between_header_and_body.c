// says: error 3: Expects ';'.
// A word alone between a function's header and its body begins no declaration.
int twice(int a) x
{
    return a * 2;
}
int main()
{
    printf("%d\n", twice(3));
    return 0;
}
