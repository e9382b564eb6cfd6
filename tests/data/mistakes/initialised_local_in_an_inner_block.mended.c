// initialised_local_in_an_inner_block.c with its mistake mended: it compiles with no message.
int main()
{
    int n;
    n = 3;
    if (n > 1) {
        int k;
        k = 4;
        n += k;
    }
    printf("%d\n", n);
    return 0;
}
