// says: error 7: Invalid struct reference.
struct S { int x; } s;
int main()
{
    int r;
    r = 0;
    r = s->x;
    return r;
}
