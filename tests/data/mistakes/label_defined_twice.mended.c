// label_defined_twice.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
again:
    r++;
    if (r < 3)
        goto again;
    return r;
}
