// no_main.c with its mistake mended: it compiles with no message.
int f(void)
{
    return 1;
}
int main()
{
    return f();
}
