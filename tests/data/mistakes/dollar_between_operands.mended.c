// dollar_between_operands.c with its mistake mended: it compiles with no message.
int main()
{
    int i;
    i = 3;
    i = i + 1;
    printf("%d\n", i);
    return 0;
}
