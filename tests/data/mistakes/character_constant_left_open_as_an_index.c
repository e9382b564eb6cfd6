// says: error 8: ' is missing/expected.
// A character constant left open as an index: its value stands for the mistake said, so no
// index out of bounds is said of it, and the "]" it took along is not said missing.
int main()
{
    int x, v[4];
    v[1] = 7;
    x = v[');
    x = v[1];
    printf("%d\n", x);
    return 0;
}
