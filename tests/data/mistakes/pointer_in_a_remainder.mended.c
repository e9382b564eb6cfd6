// pointer_in_a_remainder.c with its mistake mended: it compiles with no message.
int i;
int *p;
int main()
{
    p = &i;
    i = (int)p % 3;
    return 0;
}
