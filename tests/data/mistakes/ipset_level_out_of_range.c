// says: error 8: Range error
// ipset is an instruction of the Vireons only.
// cpu: 2000 3000
int main()
{
    int r;
    r = 0;
    ipset(4);
    return r;
}
