// says: warning 8: Can only assign struct to struct of the same type.
struct A { int x; } a;
struct B { int x; } b;
int main()
{
    int r;
    r = 0;
    a = b;
    return r;
}
