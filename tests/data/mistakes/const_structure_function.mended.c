// const_structure_function.c with its mistake mended: it compiles with no message.
struct P { int x; };
struct P f()
{
    struct P p;
    p.x = 1;
    return p;
}
int main()
{
    struct P q;
    q = f();
    printf("%d\n", q.x);
    return 0;
}
