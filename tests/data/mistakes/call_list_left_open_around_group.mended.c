// call_list_left_open_around_group.c with its mistake mended: it compiles with no message.

int f(int v) { return v + 1; }
int x;
int main()
{
    x = f((1));
    printf("%d\n", x);
    return 0;
}
