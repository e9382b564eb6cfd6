// macro_named_like_a_register.c with its mistake mended: it compiles with no message.
#define IIRV 3
int main()
{
    int r;
    r = 0;
    r = IIRV;
    return r;
}
