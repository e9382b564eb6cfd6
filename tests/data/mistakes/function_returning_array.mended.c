/* row returns the plain int 1, which main prints with %d. */
int row(void)
{
    return 1;
}
int main()
{
    printf("%d\n", row());
    return 0;
}
