// parenthesis_stray_after_condition.c with its mistake mended: it compiles with no message.

int a, b;
int main()
{
    a = 1;
    b = 0;
    if (a > 0) b = 2;
    printf("%d\n", b);
    return 0;
}
