/* Stores 40000 with a single L suffix in g, then prints it. */
long g;
int main()
{
    g = 40000L;
    printf("%ld\n", (long)g);
    return 0;
}
