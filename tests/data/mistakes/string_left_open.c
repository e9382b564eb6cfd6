// says: error 7: " is missing/expected.
char *s;
int main()
{
    int r;
    r = 0;
    s = "abc;
    return r;
}
