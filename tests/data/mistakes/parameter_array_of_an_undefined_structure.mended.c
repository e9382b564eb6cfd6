// parameter_array_of_an_undefined_structure.c with its mistake mended: it compiles with no message.
struct nosuch { int x; };
void t(struct nosuch v[4])
{
    v[0].x = 1;
}
int main()
{
    return 0;
}
