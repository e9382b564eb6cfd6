// structure_returned_from_varargs_function.c with its mistake mended: it compiles with no message.
struct S { int a; } s;
struct S f(int a) { return s; }
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
