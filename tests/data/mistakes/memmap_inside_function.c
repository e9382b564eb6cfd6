// says: error 6: #memmap cannot be used inside a function.
int main()
{
    int a;
    a = 1;
#memmap xmem
    a = a + 1;
    printf("%d\n", a);
    return 0;
}
