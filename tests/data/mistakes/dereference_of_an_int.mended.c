// dereference_of_an_int.c with its mistake mended: it compiles with no message.
int *a;
int main()
{
    int r;
    r = 0;
    r = a != 0;
    return r;
}
