// subscript_of_an_int.c with its mistake mended: it compiles with no message.
int a[2];
int main()
{
    int r;
    r = 0;
    r = a[1];
    return r;
}
