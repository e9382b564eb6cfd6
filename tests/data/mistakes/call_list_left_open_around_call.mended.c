// call_list_left_open_around_call.c with its mistake mended: it compiles with no message.

int f(int v) { return v + 1; }
int g(int a, int b) { return a + b; }
int x;
int main()
{
    x = f(g(1,2));
    printf("%d\n", x);
    return 0;
}
