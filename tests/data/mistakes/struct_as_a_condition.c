// says: error 9: Structure with address expected.
struct point { int x; int y; };
struct point here;
int main()
{
    int r;
    r = 0;
    here.x = 2;
    if (here)
        r = 1;
    return r;
}
