// says: error 2: enum initializer must be of type int.
enum E { E1 = 1.5 } e;
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
