// assignment_to_a_constant.c with its mistake mended: it compiles with no message.
int a;
int main()
{
    int r;
    r = 0;
    r = a;
    return r;
}
