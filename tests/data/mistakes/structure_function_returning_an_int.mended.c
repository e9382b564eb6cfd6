// structure_function_returning_an_int.c with its mistake mended: it compiles with no message.
struct S { int a; } s;
struct S f(void) { return s; }
int main()
{
    int r;
    r = 0;
    s = f();
    return r;
}
