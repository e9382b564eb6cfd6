// says: error 2: Bad option xmemory to #memmap.
#memmap xmemory
int twice(int a)
{
    return a + a;
}
int main()
{
    printf("%d\n", twice(4));
    return 0;
}
