// says: error 7: Array index out of bounds.
int a[3];
int main()
{
    int r;
    r = 0;
    r = a[5];
    return r;
}
