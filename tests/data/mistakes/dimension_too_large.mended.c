// dimension_too_large.c with its mistake mended: it compiles with no message.
char big[400];
int main()
{
    int r;
    r = 0;
    r = big[1];
    return r;
}
