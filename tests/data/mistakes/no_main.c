// says: error 5: a function named main is required.
int f(void)
{
    return 1;
}
