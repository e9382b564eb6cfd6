// parenthesis_stray_after_expression.c with its mistake mended: it compiles with no message.

int a, b, r;
int main()
{
    a = 1;
    b = 2;
    r = a + b;
    printf("%d\n", r);
    return 0;
}
