// says: warning 3: Values cannot be returned from interrupt service routines.
int k;
interrupt int isr(void) { return k; }
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
