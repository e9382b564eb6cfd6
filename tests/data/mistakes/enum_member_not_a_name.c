// says: error 2: Expecting a symbol name for an enum member.
enum E { E1, 3 } e;
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
