// says: warning 2: Ansi argument after non-ansi ones.
int f(a, int b) int a; { return a + b; }
int main()
{
    int r;
    r = 0;
    r = f(1, 2);
    return r;
}
