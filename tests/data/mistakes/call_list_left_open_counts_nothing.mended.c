// call_list_left_open_counts_nothing.c with its mistake mended: it compiles with no message.

int g(int a, int b) { return a + b; }
int x;
int main()
{
    x = g(g(1,2), 3);
    printf("%d\n", x);
    return 0;
}
