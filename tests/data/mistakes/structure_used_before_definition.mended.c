// structure_used_before_definition.c with its mistake mended: it compiles with no message.
struct Q { int x; };
struct Q q;
int main()
{
    int r;
    r = 0;
    r = q.x;
    return r;
}
