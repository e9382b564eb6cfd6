// says: error 2: 'NOSUCH.LIB' cannot be found.
#use "nosuch.lib"
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
