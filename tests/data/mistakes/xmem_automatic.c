// says: error 4: Xmem is not a valid choice for automatic variables.
int main()
{
    xmem int count;
    count = 3;
    printf("%d\n", count);
    return 0;
}
