// main_in_xmem_with_bouncers.c with its mistake mended.
// kxcc: --bouncers
int count;
root int main()
{
    count = 1;
    return 0;
}
