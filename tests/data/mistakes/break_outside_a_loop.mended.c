// break_outside_a_loop.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
    while (r) break;
    return r;
}
