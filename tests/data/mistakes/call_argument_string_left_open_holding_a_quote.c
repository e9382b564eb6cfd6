// says: error 8: " is missing/expected.
// A string left open in a call's list, a character constant's quote and the list's own ")" and
// ";" after it: the string runs to what ends the line, the list and the statement end there.
int g(char *s) { return s[0]; }
int main()
{
    int x;
    x = g(");');
    printf("%d\n", x);
    return 0;
}
