// interrupt_vector_without_its_routine.c with its mistake mended: it compiles with no message.
// An interrupt vector names the origin it lies in and the routine it jumps to.
#xcodorg vec 0x7C 0xE000 0x10
interrupt_vector vec isr
root void isr(void)
{
}
int main()
{
    return 0;
}
