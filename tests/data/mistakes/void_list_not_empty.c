// says: warning 2: void argument list should be empty.
int f(void, int a) { return a; }
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
