// says: error 7: Cannot assign objects of type void.
void f(void) {}
int main()
{
    int r;
    r = 0;
    r = f();
    return r;
}
