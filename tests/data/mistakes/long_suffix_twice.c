// says: error 5: 40000LL is no number: a number ends with its suffix.
long g;
int main()
{
    g = 40000LL;
    printf("%ld\n", (long)g);
    return 0;
}
