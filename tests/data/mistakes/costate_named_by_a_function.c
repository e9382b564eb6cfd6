// says: error 6: main should be a variable of type FuncBlk.
int main()
{
    int r;
    r = 0;
    costate main { r = 1; }
    return r;
}
