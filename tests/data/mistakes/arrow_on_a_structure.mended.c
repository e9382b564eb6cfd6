// arrow_on_a_structure.c with its mistake mended: it compiles with no message.
struct S { int x; } s;
int main()
{
    int r;
    r = 0;
    r = s.x;
    return r;
}
