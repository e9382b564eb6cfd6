// says: error 13: A waitfordone cannot wait inside an expression that holds values on the stack: they would be lost while it waits.
// The call's value is pushed as the left operand before the construct waits; a cofunction that
// waits goes back to its caller at the depth it was entered with, so the value would be gone.
int total;
int base(void) { return 40; }
cofunc int part(int n)
{
    yield;
    return n;
}
cofunc int sum(int n)
{
    total = base() + waitfordone part(n);
    return total;
}
int main()
{
    int r;
    r = 0;
    for (;;) {
        costate {
            waitfordone { r = sum(2); }
        }
        if (r)
            break;
    }
    return r - 41;
}
