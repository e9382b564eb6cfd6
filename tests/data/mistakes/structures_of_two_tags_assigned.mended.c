// structures_of_two_tags_assigned.c with its mistake mended: it compiles with no message.
struct A { int x; } a;
struct B { int x; } b;
int main()
{
    int r;
    r = 0;
    a.x = b.x;
    return r;
}
