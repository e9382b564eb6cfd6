// says: error 8: A firsttime function returning a structure cannot be called in waitfordone.
struct S { int a; } s;
firsttime struct S ft(CoData *p, int a) { return s; }
int main()
{
    int r;
    r = 0;
    costate { waitfordone { s = ft(1); } }
    return r;
}
