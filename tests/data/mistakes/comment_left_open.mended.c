// comment_left_open.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
    r = 1; /* closed */
    return r;
}
