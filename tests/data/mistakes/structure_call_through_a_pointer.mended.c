// structure_call_through_a_pointer.c with its mistake mended: it compiles with no message.
struct A { int b; };
struct A mk(int x) { struct A v; v.b = x; return v; }
struct A (*fs)(int);
int main()
{
    int r;
    r = 0;
    fs = mk;
    r = mk(7).b;
    return r;
}
