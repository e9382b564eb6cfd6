// says: error 7: Internal limit: Calls nested too deep.
int f(int a) { return a; }
int main()
{
    int r;
    r = 0;
    r = f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(1)))))))))))))))))));
    return r;
}
