// says: warning 5: Function should return a value.
int f(int a)
{
    a++;
}
int main()
{
    int r;
    r = 0;
    r = f(1);
    return r;
}
