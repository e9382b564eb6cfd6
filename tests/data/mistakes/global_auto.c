// says: error 2: Auto is not a valid choice for global objects.
auto int g;
int main()
{
    int r;
    r = 0;
    r = g;
    return r;
}
