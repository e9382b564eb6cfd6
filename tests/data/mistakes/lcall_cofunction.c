// says: error 2: The __lcall__ function prefix cannot be used with cofunctions.
__lcall__ cofunc int work(int a) { return a; }
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
