// says: error 2: Register is not a valid choice for global objects.
register int g;
int main()
{
    int r;
    r = 0;
    r = g;
    return r;
}
