// says: error 7: Expecting a cofunction or firsttime function.
int f(int a) { return a; }
int main()
{
    int r;
    r = 0;
    costate { waitfordone { r = f(1); } }
    return r;
}
