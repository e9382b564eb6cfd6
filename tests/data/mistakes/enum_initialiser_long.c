// says: warning 2: enum initializer should be of type int.
enum E { E1 = 5L } e;
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
