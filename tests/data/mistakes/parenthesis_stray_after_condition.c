// says: error 8: Unmatched ')'.
// A second ")" after a condition closes nothing: the statement after it compiles.
int a, b;
int main()
{
    a = 1;
    b = 0;
    if (a > 0)) b = 2;
    printf("%d\n", b);
    return 0;
}
