/* triple returns its argument times three, so main prints 6 for triple(2). */
int triple(int a)
{
    return a * 3;
}
int main()
{
    printf("%d\n", triple(2));
    return 0;
}
