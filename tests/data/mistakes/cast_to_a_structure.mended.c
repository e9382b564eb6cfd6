// cast_to_a_structure.c with its mistake mended: it compiles with no message.
struct P { int x; };
int main()
{
    int r;
    r = 0;
    r = (int)r;
    return r;
}
