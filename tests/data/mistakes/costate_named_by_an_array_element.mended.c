// costate_named_by_an_array_element.c with its mistake mended: it compiles with no message.
CoData cs1;
int main()
{
    int r;
    r = 0;
    costate cs1 { r = 1; }
    return r;
}
