// says: error 8: f previously defined.
// A function defined twice is said at the second definition, and its label says nothing more.
int f(int a)
{
    return a;
}
int f(int a)
{
    return a + 1;
}
int main()
{
    printf("%d\n", f(1));
    return 0;
}
