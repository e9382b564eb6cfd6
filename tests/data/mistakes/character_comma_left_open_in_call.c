// says: error 7: ' is missing/expected.
// A character constant of a "," left open as a call's last argument: the "," is its character.
int f(int v) { return v + 1; }
int x;
int main()
{
    x = f(',);
    printf("%d\n", x);
    return 0;
}
