/* Stores 0x1F, that is 31, in g and prints it widened to long. */
int g;
int main()
{
    g = 0x1F;
    printf("%ld\n", (long)g);
    return 0;
}
