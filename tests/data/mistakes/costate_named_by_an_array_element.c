// says: error 7: Variable: cs is invalid for costate name. 
CoData cs[2];
int main()
{
    int r;
    r = 0;
    costate cs[1] { r = 1; }
    return r;
}
