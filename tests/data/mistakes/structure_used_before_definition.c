// says: error 2: Struct use before definition.
struct Q q;
struct Q { int x; };
int main()
{
    int r;
    r = 0;
    r = q.x;
    return r;
}
