// says: error 10: Cannot initialize the auto variable 'k'.
// A local of an inner block initialised without a class written: "#class auto" made it auto,
// said once by a message that names the variable and what is wrong with it (no "const" is
// written, so none is named); the block uses it without a word.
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
