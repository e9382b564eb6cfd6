// says: error 3: Function with variable number of arguments cannot return a structure.
struct S { int a; } s;
struct S f(int a, ...) { return s; }
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
