// says: error 5: 0x1G is no number: a number ends with its suffix.
int g;
int main()
{
    g = 0x1G;
    printf("%ld\n", (long)g);
    return 0;
}
