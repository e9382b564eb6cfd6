// firsttime_structure_in_waitfordone.c with its mistake mended: it compiles with no message.
struct S { int a; } s;
firsttime int ft(CoData *p, int a) { return a; }
int main()
{
    int r;
    r = 0;
    costate { waitfordone { r = ft(1); } }
    return r;
}
