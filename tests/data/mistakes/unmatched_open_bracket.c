// says: error 7: Missing character ']'.
int a[3];
int main()
{
    int r;
    r = 0;
    r = a[1;
    return r;
}
