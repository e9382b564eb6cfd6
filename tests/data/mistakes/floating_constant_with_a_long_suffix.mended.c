/* Stores 2.5 in g and prints 1, the value of g > 1.0. */
float g;
int main()
{
    g = 2.5;
    printf("%d\n", g > 1.0);
    return 0;
}
