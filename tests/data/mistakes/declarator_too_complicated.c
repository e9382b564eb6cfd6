// says: error 2: Declaration is too complicated.
int ********a[2];
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
