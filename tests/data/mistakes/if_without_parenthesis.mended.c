// if_without_parenthesis.c with its mistake mended: it compiles with no message.
int main()
{
    int k;
    k = 4;
    if (k > 3) k = 9;
    printf("%d\n", k);
    return 0;
}
