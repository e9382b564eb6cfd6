// says: error 2: struct E has no members.
struct E { } e;
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
