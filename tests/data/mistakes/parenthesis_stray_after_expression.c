// says: error 8: Unmatched ')'.
// A ")" that closes nothing before the ";" is that one mistake.
int a, b, r;
int main()
{
    a = 1;
    b = 2;
    r = a + b);
    printf("%d\n", r);
    return 0;
}
