// xmem_function_address_with_bouncers.c with its mistake mended.
// kxcc: --bouncers
root int twice(int a) { return a * 2; }
int main()
{
    int (*fp)(int);
    int r;
    fp = twice;
    r = fp(2);
    return r;
}
