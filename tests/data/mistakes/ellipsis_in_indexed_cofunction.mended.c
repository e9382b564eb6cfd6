// ellipsis_in_indexed_cofunction.c with its mistake mended: it compiles with no message.
cofunc int work[2](int a) { return a; }
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
