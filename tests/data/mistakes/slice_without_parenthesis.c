// says: error 7: Expecting '('.
int g;
int main()
{
    int r;
    r = 0;
    slice 40, 1) { g = 1; }
    return r;
}
