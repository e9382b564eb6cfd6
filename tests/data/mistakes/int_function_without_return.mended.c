// int_function_without_return.c with its mistake mended: it compiles with no message.
int f(int a)
{
    a++;
    return a;
}
int main()
{
    int r;
    r = 0;
    r = f(1);
    return r;
}
