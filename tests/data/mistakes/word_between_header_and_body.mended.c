// word_between_header_and_body.c with its mistake mended: it compiles with no message.

int twice(int a)
{
    return a * 2;
}
int main()
{
    printf("%d\n", twice(3));
    return 0;
}
