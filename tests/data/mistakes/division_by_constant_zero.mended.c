// division_by_constant_zero.c with its mistake mended: it compiles with no message.
int a;
int main()
{
    int r;
    r = 0;
    r = a / 2;
    return r;
}
