// says: error 2: Array dimension is too large; the size of a dimension cannot exceed 32767.
char big[40000];
int main()
{
    int r;
    r = 0;
    r = big[1];
    return r;
}
