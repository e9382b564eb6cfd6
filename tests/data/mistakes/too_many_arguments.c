// says: warning 7: Too many arguments versus prototype.
int f(int a) { return a; }
int main()
{
    int r;
    r = 0;
    r = f(1, 2);
    return r;
}
