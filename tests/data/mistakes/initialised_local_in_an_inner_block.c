// says: error 9: Keyword 'const' can only be used with globals and static locals.
// A local of an inner block initialised without a class written: "#class auto" made it auto,
// said once with the detail that names the variable; the block uses it without a word.
int main()
{
    int n;
    n = 3;
    if (n > 1) {
        int k = 4;
        n += k;
    }
    printf("%d\n", n);
    return 0;
}
