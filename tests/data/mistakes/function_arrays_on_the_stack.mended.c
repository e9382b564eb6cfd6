// function_arrays_on_the_stack.c with its mistake mended: it compiles with no message.
int f(void)
{
    static char big[3000];
    big[0] = 1;
    return big[0];
}
int main()
{
    int r;
    r = 0;
    r = f();
    return r;
}
