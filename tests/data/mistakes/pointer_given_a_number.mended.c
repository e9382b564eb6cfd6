// pointer_given_a_number.c with its mistake mended: it compiles with no message.
int *p, k;
int main()
{
    int r;
    r = 0;
    p = &k;
    r = 1;
    return r;
}
