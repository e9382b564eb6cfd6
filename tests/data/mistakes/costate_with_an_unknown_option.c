// says: error 6: Unknown symbol sometimes.
int main()
{
    int r;
    r = 0;
    costate c1 sometimes { r = 1; }
    return r;
}
