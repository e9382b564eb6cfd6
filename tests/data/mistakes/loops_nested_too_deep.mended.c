// loops_nested_too_deep.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
    while (r < 3) {
        r++;
    }
    return r;
}
