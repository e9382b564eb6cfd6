// says: warning 7: FuncBlk c1 cannot be local.
int main()
{
    int r;
    CoData c1;
    r = 0;
    costate c1 { r = 1; }
    return r;
}
