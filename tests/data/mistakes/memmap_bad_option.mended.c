/*
 * #memmap xmem stands before both functions; twice(4) prints 8.
 */
#memmap xmem
int twice(int a)
{
    return a + a;
}
int main()
{
    printf("%d\n", twice(4));
    return 0;
}
