// const_before_and_after_the_type.c with its mistake mended: it compiles with no message.
const int c = 1;
int main()
{
    int r;
    r = 0;
    r = c;
    return r;
}
