// pragma_nowarn_left_open.c with its mistake mended: it compiles with no message.
#pragma nowarn start
#pragma nowarn end
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
