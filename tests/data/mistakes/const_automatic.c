// says: error 5: Keyword 'const' can only be used with globals and static locals.
int main()
{
    int r;
    const int c = 1;
    r = 0;
    r = c;
    return r;
}
