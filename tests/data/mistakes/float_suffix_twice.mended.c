/* Stores 2.0 in g and prints 1, the value of g > 1.0. */
float g;
int main()
{
    g = 2.0;
    printf("%d\n", g > 1.0);
    return 0;
}
