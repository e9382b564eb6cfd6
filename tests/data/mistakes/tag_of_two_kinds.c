// says: error 3: A previously used as struct tag.
struct A { int x; } a;
union A u;
int main()
{
    int r;
    r = 0;
    r = a.x;
    return r;
}
