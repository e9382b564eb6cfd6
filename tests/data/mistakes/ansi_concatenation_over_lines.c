// says: error 8: Multi-line ANSI string concatenation is not supported.
char *s;
int main()
{
    int r;
    r = 0;
    s = "ab"
        "cd";
    return r;
}
