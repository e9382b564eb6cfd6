// call_argument_character_constant_of_a_bracket_left_open.c with its mistake mended: it compiles
// with no message.
int f(int a) { return a; }
int main()
{
    int x;
    x = f(']');
    printf("%d\n", x);
    return 0;
}
