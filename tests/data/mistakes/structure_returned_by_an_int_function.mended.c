// structure_returned_by_an_int_function.c with its mistake mended.
struct pair { int a; int b; };
struct pair p;
int first(void)
{
    p.a = 4;
    return p.a;
}
int main() { return first(); }
