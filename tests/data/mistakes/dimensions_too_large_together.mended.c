// dimensions_too_large_together.c with its mistake mended: it compiles with no message.
char big[20][20];
int main()
{
    int r;
    r = 0;
    r = big[1][1];
    return r;
}
