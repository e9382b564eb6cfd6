// says: warning 7: Insufficient arguments.
int f(int a, int b) { return a + b; }
int main()
{
    int r;
    r = 0;
    r = f(1);
    return r;
}
