// says: error 4: Redefinition of function prototype different.
int f(int a);
int f(int a, int b)
{
    return a + b;
}
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
