// says: error 4: Redefinition of parameter 2 different.
int f(int a, long b);
int f(int a, int b)
{
    return a + b;
}
int main()
{
    int r;
    r = 0;
    r = f(1, 2);
    return r;
}
