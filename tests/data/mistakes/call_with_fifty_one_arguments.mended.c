// call_with_fifty_one_arguments.c with its mistake mended: it compiles with no message.
int f() { return 1; }
int main()
{
    int r;
    r = 0;
    r = f(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    return r;
}
