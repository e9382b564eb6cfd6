// long_assigned_to_a_pointer.c with its mistake mended: it compiles with no message.
int *p;
long l;
int main()
{
    int r;
    r = 0;
    p = (int *)l;
    r = p != 0;
    return r;
}
