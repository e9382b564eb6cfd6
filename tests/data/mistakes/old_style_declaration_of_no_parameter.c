// says: error 3: Improper argument b.
int f(a)
int a, b;
{
    return a;
}
int main()
{
    int r;
    r = 0;
    r = f(1);
    return r;
}
