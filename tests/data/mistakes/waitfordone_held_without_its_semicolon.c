// says: error 17: A waitfordone cannot wait inside an expression that holds values on the stack: they would be lost while it waits.
// A waitfordone inside an expression that holds a value, the expression going on behind its
// call: refused for what it holds, which is the one mistake (not also the ';' behind the call).
int samples[4];
int next_slot(void) { return 2; }
cofunc int measure(int channel)
{
    yield;
    return channel * 3;
}
int main()
{
    int r;
    r = 0;
    for (;;) {
        costate {
            r = next_slot() * waitfordone measure(1) + 2;
        }
        if (r)
            break;
    }
    return samples[2] - r;
}
