// unmatched_open_bracket.c with its mistake mended: it compiles with no message.
int a[3];
int main()
{
    int r;
    r = 0;
    r = a[1];
    return r;
}
