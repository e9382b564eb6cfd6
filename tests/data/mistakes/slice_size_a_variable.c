// says: error 7: Buffer size must be a constant integer.
int n, g;
int main()
{
    int r;
    r = 0;
    slice(n, 1) { g = 1; }
    return r;
}
