// says: error 3: Korvex does not currently support this initializer expression.
int a;
const int k = (int)&a * 2;
int main()
{
    int r;
    r = 0;
    r = k;
    return r;
}
