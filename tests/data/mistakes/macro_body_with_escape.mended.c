// macro_body_with_escape.c with its mistake mended: it compiles with no message.
#define Q(a) a
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
