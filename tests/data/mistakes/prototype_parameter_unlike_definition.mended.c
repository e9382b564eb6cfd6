// prototype_parameter_unlike_definition.c with its mistake mended: it compiles with no message.
int f(int a, int b);
int f(int a, int b)
{
    return a + b;
}
int main()
{
    int r;
    r = 0;
    r = f(1, 2);
    return r;
}
