// says: error 7: Division by constant zero.
int a;
int main()
{
    int r;
    r = 0;
    r = a / 0;
    return r;
}
