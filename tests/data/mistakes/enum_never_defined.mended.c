// enum_never_defined.c with its mistake mended: it compiles with no message.
enum E { E1, E2 } e;
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
