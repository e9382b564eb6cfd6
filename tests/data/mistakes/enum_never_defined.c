// says: error 2: enum E is not previously defined.
enum E e;
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
