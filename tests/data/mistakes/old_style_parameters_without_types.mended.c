// old_style_parameters_without_types.c with its mistake mended: it compiles with no message.
int add(a, b)
int a; int b;
{
    return a + b;
}
// Parameters left without declarations are ints.
int sub(a, b)
{
    return a - b;
}
int main()
{
    int r;
    r = 0;
    r = add(1, 2) + sub(4, 3);
    return r;
}
