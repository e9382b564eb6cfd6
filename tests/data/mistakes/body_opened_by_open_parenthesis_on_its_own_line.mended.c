// body_opened_by_open_parenthesis_on_its_own_line.c with its mistake mended: it compiles with no message.
int twice(int v)
{
    return v * 2;
}
int main()
{
    printf("%d\n", twice(3));
    return 0;
}
