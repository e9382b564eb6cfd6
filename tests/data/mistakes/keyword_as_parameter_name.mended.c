// keyword_as_parameter_name.c with its mistake mended: it compiles with no message.
int twice(int n)
{
    return 2 * n;
}
// A parameter without a name is taken, and a name that only begins like a keyword.
int first(int, int whilst)
{
    return whilst;
}
int main()
{
    int r;
    r = 0;
    r = twice(1) + first(1, 2);
    return r;
}
