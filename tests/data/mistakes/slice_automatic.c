// says: error 6: Auto variables/formal parameters cannot be accessed in slice statements.
int c;
void f(int a)
{
    slice(30, 1) {
        c = a;
    }
}
int main()
{
    int r;
    r = 0;
    f(1);
    return r;
}
