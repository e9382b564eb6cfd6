// funcchain_without_a_function.c with its mistake mended: it compiles with no message.
#makechain ch
int main()
{
    int r;
    r = 0;
    ch();
    return r;
}
