/*
 * #memmap stands at file level before main, which prints 2.
 */
#memmap xmem
int main()
{
    int a;
    a = 1;
    a = a + 1;
    printf("%d\n", a);
    return 0;
}
