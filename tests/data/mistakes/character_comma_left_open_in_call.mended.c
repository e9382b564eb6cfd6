// character_comma_left_open_in_call.c with its mistake mended: it compiles with no message.

int f(int v) { return v + 1; }
int x;
int main()
{
    x = f(',');
    printf("%d\n", x);
    return 0;
}
