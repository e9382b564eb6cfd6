// says: error 2: Threshold out of range.
#memmap anymem 99999
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
