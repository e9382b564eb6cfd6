// structure_without_members.c with its mistake mended: it compiles with no message.
struct E { int x; } e;
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
