// says: error 7: Bit number too large.
long v;
int main()
{
    int r;
    r = 0;
    r = BIT(&v, 32);
    return r;
}
