// says: error 7: g is not of type FuncBlk.
int g;
int main()
{
    int r;
    r = 0;
    costate g { r = 1; }
    return r;
}
