// says: error 7: Illegal use of type void.
void f(void) {}
int main()
{
    int r;
    r = 0;
    if (f())
        r = 1;
    return r;
}
