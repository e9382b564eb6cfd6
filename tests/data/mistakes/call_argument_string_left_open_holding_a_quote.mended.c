// call_argument_string_left_open_holding_a_quote.c with its mistake mended: it compiles with no
// message.
int g(char *s) { return s[0]; }
int main()
{
    int x;
    x = g(");");
    printf("%d\n", x);
    return 0;
}
