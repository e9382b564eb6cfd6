// call_list_closed_by_square_bracket.c with its mistake mended: it compiles with no message.
int f(int a) { return a; }
int main()
{
    int x;
    x = f(1);
    printf("%d\n", x);
    return 0;
}
