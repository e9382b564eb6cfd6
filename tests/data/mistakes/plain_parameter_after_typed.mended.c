// plain_parameter_after_typed.c with its mistake mended: it compiles with no message.
int f(int a, int b) { return a; }
int main()
{
    int r;
    r = 0;
    r = f(1, 2);
    return r;
}
