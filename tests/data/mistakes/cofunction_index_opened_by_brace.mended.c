// cofunction_index_opened_by_brace.c with its mistake mended: it compiles with no message.

cofunc int acc[2](int a)
{
    return a + 1;
}
int main()
{
    int c;
    c = 0;
    for (;;) {
        costate {
            waitfordone { c = acc[0](10); }
        }
        if (c)
            break;
    }
    printf("%d\n", c);
    return 0;
}
