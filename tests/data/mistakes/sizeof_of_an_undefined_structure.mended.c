// sizeof_of_an_undefined_structure.c with its mistake mended: it compiles with no message.
struct nosuch { int a; };
int main()
{
    int r;
    r = 0;
    r = sizeof(struct nosuch);
    return r;
}
