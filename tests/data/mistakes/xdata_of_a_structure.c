// says: error 3: Type not allowed.  Basic types needed.
struct S { int a; } s;
xdata xd { s };
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
