// says: error 3: Constant expression expected.
int n;
xdata xd { 1, n };
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
