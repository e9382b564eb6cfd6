// says: warning 2: Non-ansi argument after ansi ones.
int f(int a, b) { return a; }
int main()
{
    int r;
    r = 0;
    r = f(1, 2);
    return r;
}
