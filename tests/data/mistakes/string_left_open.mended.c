// string_left_open.c with its mistake mended: it compiles with no message.
char *s;
int main()
{
    int r;
    r = 0;
    s = "abc";
    return r;
}
