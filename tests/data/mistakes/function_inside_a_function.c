// says: error 5: twice is defined inside another function.
int main()
{
    int r;
    int twice(int x) { return x * 2; }
    r = 0;
    return r;
}
