// lcall_cofunction.c with its mistake mended: it compiles with no message.
cofunc int work(int a) { return a; }
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
