// octal_constant_with_eight.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
    r = 010;
    return r;
}
