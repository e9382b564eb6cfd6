// says: error 17: A waitfordone cannot wait inside an expression that holds values on the stack: they would be lost while it waits.
// The element's address is computed (and pushed) before the construct waits; a costatement that
// waits resumes at the stack depth it was entered with, so the address would be gone.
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
            samples[next_slot()] = waitfordone { r = measure(1); }
        }
        if (r)
            break;
    }
    return samples[2] - 1;
}
