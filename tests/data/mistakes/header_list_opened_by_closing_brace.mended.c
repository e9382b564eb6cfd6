// header_list_opened_by_closing_brace.c with its mistake mended: it compiles with no message.
int f(int a, int b)
{
    return a + b;
}
int main()
{
    printf("%d\n", f(1, 2));
    return 0;
}
