// says: error 8: Function not type struct.
// A structure returned from a function of type int: refused once, for the function's type.
struct pair { int a; int b; };
struct pair p;
int first(void)
{
    p.a = 4;
    return p;
}
int main() { return first(); }
