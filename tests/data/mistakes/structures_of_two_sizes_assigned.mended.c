// structures_of_two_sizes_assigned.c with its mistake mended: it compiles with no message.
struct small {
    int a;
};
struct large {
    int a;
    int b;
};
struct small s;
struct large l;
int main()
{
    s.a = l.a;
    return 0;
}
