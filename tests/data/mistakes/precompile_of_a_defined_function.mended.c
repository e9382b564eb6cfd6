// precompile_of_a_defined_function.c with its mistake mended: it compiles with no message.
int f(void) { return 1; }
int main()
{
    int r;
    r = 0;
    r = f();
    return r;
}
