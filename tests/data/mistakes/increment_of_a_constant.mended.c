// increment_of_a_constant.c with its mistake mended: it compiles with no message.
int main()
{
    int x;
    x = 1;
    x++;
    printf("%d\n", x);
    return 0;
}
