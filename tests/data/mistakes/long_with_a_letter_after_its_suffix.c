// says: error 5: 70000Lx is no number: a number ends with its suffix.
long g;
int main()
{
    g = 70000Lx;
    printf("%ld\n", (long)g);
    return 0;
}
