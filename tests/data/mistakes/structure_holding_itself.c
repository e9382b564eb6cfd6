// says: error 2: A definition cannot contain itself as a data member.
struct N { int v; struct N next; } n;
int main()
{
    int r;
    r = 0;
    r = n.v;
    return r;
}
