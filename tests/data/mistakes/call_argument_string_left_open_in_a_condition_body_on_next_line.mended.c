// call_argument_string_left_open_in_a_condition_body_on_next_line.c with its mistake mended: it
// compiles with no message.
int g(char *s) { return s[0]; }
int main()
{
    int x, v[2];
    x = 0;
    if (g(");") > 0)
        x = 1;
    v[0] = 0;
    printf("%d %d\n", x, v[0]);
    return 0;
}
