// says: error 2: Duplicate 'const' keywords not allowed in this context.
const int const c = 1;
int main()
{
    int r;
    r = 0;
    r = c;
    return r;
}
