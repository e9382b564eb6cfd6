/* Stores 70000L, which ends at its suffix, in g and prints it. */
long g;
int main()
{
    g = 70000L;
    printf("%ld\n", (long)g);
    return 0;
}
