// says: error 10: Indirect function call not allowed when returning structure by value.
struct A { int b; };
struct A mk(int x) { struct A v; v.b = x; return v; }
struct A (*fs)(int);
int main()
{
    int r;
    r = 0;
    fs = mk;
    r = fs(7).b;
    return r;
}
