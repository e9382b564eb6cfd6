// says: error 7: Operands and/or operator incompatible.
struct P { int x; };
int main()
{
    int r;
    r = 0;
    r = ((struct P)r).x;
    return r;
}
