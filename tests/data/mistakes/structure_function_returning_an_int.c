// says: warning 3: Returned object incompatible with prototype.
struct S { int a; } s;
struct S f(void) { return 1; }
int main()
{
    int r;
    r = 0;
    s = f();
    return r;
}
