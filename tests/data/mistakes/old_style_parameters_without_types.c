// says: error 3: Old style function declaration missing parameter declaration list.
int add(a, b)
a; b;
{
    return a + b;
}
int main()
{
    int r;
    r = 0;
    r = add(1, 2);
    return r;
}
