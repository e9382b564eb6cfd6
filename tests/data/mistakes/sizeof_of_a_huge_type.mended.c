// sizeof_of_a_huge_type.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
    r = sizeof(long[200]);
    return r;
}
