// says: error 2: Indexed cofunctions cannot have "..." parameters.
cofunc int work[2](int a, ...) { return a; }
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
