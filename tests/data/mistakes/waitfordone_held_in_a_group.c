// says: error 16: A waitfordone cannot wait inside an expression that holds values on the stack: they would be lost while it waits.
// The same with the call in a group of its own inside the expression.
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
            samples[next_slot()] = (waitfordone measure(1));
        }
        if (r)
            break;
    }
    return samples[2] - r;
}
