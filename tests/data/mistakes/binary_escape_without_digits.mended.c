// binary_escape_without_digits.c with its mistake mended: it compiles with no message.
char *s;
int main()
{
    int r;
    s = "a\B1z";
    r = 0;
    return r;
}
