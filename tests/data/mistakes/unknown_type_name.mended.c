// unknown_type_name.c with its mistake mended: it compiles with no message.
int q;
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
