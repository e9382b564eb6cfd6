/* Every declaration comes before main's first statement; g is set twice, and g - k prints 1. */
int g;
int main()
{
    int k;
    g = 1;
    k = 2;
    g = k + 1;
    printf("%d\n", g - k);
    return 0;
}
