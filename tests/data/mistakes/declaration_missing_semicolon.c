// says: error 2: Bad declaration: ',' ';' or '=' expected.
int a b;
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
