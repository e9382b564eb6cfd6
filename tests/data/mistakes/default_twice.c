// says: error 10: Only one default label allowed per switch statement.
int main()
{
    int r;
    r = 0;
    switch (r) {
    default:
        r = 1;
        break;
    default:
        r = 2;
    }
    return r;
}
