// macro_parameter_missing.c with its mistake mended: it compiles with no message.
#define ADD(a, b) (a)
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
