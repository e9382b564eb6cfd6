// memmap_unlike_prototype.c with its mistake mended: it compiles with no message.
root int f(void);
root int f(void) { return 1; }
int main()
{
    int r;
    r = 0;
    r = f();
    return r;
}
