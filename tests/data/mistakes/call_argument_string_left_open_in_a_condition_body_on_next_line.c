// says: error 10: " is missing/expected.
// A string left open in a call of a condition whose statement stands on the next line: the
// string takes the rest of its line, the condition's ")" with it, said once; the statement
// is read as the condition's.
int g(char *s) { return s[0]; }
int main()
{
    int x, v[2];
    x = 0;
    if (g(");') > 0)
        x = 1;
    v[0] = 0;
    printf("%d %d\n", x, v[0]);
    return 0;
}
