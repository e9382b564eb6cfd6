// says: error 9: Cannot compute size.
// An array declared extern without its dimension has no size where sizeof reads it: one
// message for it.
extern int t[];
int main()
{
    int n;
    t[0] = 1;
    n = sizeof t;
    return n;
}
int t[3];
