// dimension_closed_by_parenthesis.c with its mistake mended: it compiles with no message.
int main()
{
    int v[4];
    v[0] = 1;
    v[3] = 2;
    printf("%d\n", v[0] + v[3]);
    return 0;
}
