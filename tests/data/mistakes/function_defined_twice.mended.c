// function_defined_twice.c with its mistake mended: it compiles with no message.
int f(int a)
{
    return a;
}
int g(int a)
{
    return a + 1;
}
int main()
{
    printf("%d\n", f(1));
    return 0;
}
