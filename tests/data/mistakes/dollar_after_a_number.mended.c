// dollar_after_a_number.c with its mistake mended: it compiles with no message.
int g;
int main()
{
    g = 1;
    printf("%d\n", g);
    return 0;
}
