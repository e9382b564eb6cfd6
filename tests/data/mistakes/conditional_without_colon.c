// says: error 7: Missing character ':'.
// A conditional without its ':' has no third branch: the missing ':' is the one mistake.
int main()
{
    int x, c;
    c = 1;
    x = c ? 1;
    printf("%d\n", x);
    return 0;
}
