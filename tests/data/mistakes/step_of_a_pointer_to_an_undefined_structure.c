// says: error 8: Size of type is unknown or zero.
// A pointer to a structure defined nowhere steps by a size nobody knows.
struct node { int v; } n1[2];
int main()
{
    struct nosuch *p;
    p = (struct nosuch *)n1;
    p++;
    return 0;
}
