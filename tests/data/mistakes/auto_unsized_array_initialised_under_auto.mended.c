// auto_unsized_array_initialised_under_auto.c with its mistake mended: it compiles with no
// message. An auto array has its dimension and is given its values in the program.
int main()
{
    int r;
    auto int t[3];
    t[0] = 1;
    t[1] = 2;
    t[2] = 3;
    r = 0;
    r = t[2];
    return r;
}
