// void_function_returning_a_value.c with its mistake mended: it compiles with no message.
void f(int a)
{
    return;
}
int main()
{
    int r;
    r = 0;
    f(1);
    return r;
}
