// says: error 3: Constant initializer expected.
int n;
const int t[2] = { 1, n };
int main()
{
    int r;
    r = 0;
    r = t[0];
    return r;
}
