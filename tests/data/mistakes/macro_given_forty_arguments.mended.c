// macro_given_forty_arguments.c with its mistake mended: it compiles with no message.
#define ONE(a) (a)
int main()
{
    int r;
    r = 0;
    r = ONE(1);
    return r;
}
