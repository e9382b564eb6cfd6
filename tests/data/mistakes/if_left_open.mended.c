// if_left_open.c with its mistake mended: it compiles with no message.
#if 1
#endif
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
