// dimension_closed_by_square_bracket.c with its mistake mended: it compiles with no message.
int f(int a[4], int b)
{
    return a[0] + b;
}
int main()
{
    int v[4];
    v[0] = 1;
    printf("%d\n", f(v, 2));
    return 0;
}
