// says: error 2: Expects ';'.
int row(void)[3]
{
    return 1;
}
int main()
{
    printf("%d\n", row());
    return 0;
}
