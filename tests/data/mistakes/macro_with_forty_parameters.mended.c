// macro_with_forty_parameters.c with its mistake mended: it compiles with no message.
#define M(p0) p0
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
