// structure_holding_itself.c with its mistake mended: it compiles with no message.
struct N { int v; struct N *next; } n;
int main()
{
    int r;
    r = 0;
    r = n.v;
    return r;
}
