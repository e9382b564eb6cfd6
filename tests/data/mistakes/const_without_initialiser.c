// says: error 2: Variables declared 'const' must have an initializer.
const int c;
int main()
{
    int r;
    r = 0;
    r = c;
    return r;
}
