// says: error 2: Total size of dimensions is too large; the product of the dimensions cannot exceed 32767.
char big[200][200];
int main()
{
    int r;
    r = 0;
    r = big[1][1];
    return r;
}
