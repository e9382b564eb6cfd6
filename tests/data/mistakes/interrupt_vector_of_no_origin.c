// says: error 5: Vector vec undefined
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// An interrupt vector lies in an origin declared before it.
interrupt_vector vec isr
root void isr(void)
{
}
int main()
{
    return 0;
}
