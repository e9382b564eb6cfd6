// says: error 8: ' is missing/expected.
// A character constant left open in a call's list, its character a "]" that closes nothing
// there: the "]" is the constant's, and the list ends at its ")".
int f(int a) { return a; }
int main()
{
    int x;
    x = f(']);
    printf("%d\n", x);
    return 0;
}
