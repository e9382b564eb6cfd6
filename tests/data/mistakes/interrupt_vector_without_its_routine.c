// says: error 6: Need an interrupt service routine name
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// An interrupt vector names the origin it lies in and the routine it jumps to.
#xcodorg vec 0x7C 0xE000 0x10
interrupt_vector vec
root void isr(void)
{
}
int main()
{
    return 0;
}
