// macro_name_with_a_dot.c with its mistake mended: it compiles with no message.
#define AB 1
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
