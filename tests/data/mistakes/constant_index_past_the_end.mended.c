// constant_index_past_the_end.c with its mistake mended: it compiles with no message.
int a[3];
int main()
{
    int r;
    r = 0;
    r = a[2];
    return r;
}
