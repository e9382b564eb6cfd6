// stray_backslash_and_backquote.c with its mistakes mended: it compiles with no message.
int main()
{
    int r;
    r = 1 + 2;
    r = r * 2;
    if (r) r = r + 1;
    { r = r + 2; }
    printf("%d\n", r);
    return 0;
}
