// auto_unsized_array_initialised.c with its mistake mended: it compiles with no message.
// A static local takes its list, its size counted from it.
int main()
{
    static const char t[] = {1, 2,
                             3, 4};
    int r;
    r = 0;
    r = t[3];
    return r;
}
