// struct_as_a_condition.c with its mistake mended: it compiles with no message.
struct point { int x; int y; };
struct point here;
int main()
{
    int r;
    r = 0;
    here.x = 2;
    if (here.x)
        r = 1;
    return r;
}
