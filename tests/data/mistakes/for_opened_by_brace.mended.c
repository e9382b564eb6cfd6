// for_opened_by_brace.c with its mistake mended: it compiles with no message.

int main()
{
    int k, s;
    s = 0;
    for (k = 0; k < 4; k++)
        s = s + k;
    printf("%d\n", s);
    return 0;
}
