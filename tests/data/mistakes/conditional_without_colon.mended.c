// conditional_without_colon.c with its mistake mended: it compiles with no message.
int main()
{
    int x, c;
    c = 1;
    x = c ? 1 : 2;
    printf("%d\n", x);
    return 0;
}
