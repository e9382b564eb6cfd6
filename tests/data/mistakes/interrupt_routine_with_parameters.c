// says: warning 2: Interrupt Service Routines cannot pass parameters
interrupt void isr(int a) { }
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
