// tag_of_two_kinds.c with its mistake mended: it compiles with no message.
struct A { int x; } a;
union B { int y; } u;
int main()
{
    int r;
    r = 0;
    r = a.x;
    return r;
}
