// macro_redefined_differently.c with its mistake mended: it compiles with no message.
#define Q 1
int main()
{
    int r;
    r = 0;
    r = Q;
    return r;
}
