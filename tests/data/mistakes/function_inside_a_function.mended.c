// function_inside_a_function.c with its mistake mended: it compiles with no message.
int twice(int x) { return x * 2; }
int main()
{
    int r;
    r = twice(0);
    return r;
}
