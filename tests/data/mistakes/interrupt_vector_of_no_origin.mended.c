// interrupt_vector_of_no_origin.c with its mistake mended: it compiles with no message.
// An interrupt vector lies in an origin declared before it.
#xcodorg vec 0x7C 0xE000 0x10
interrupt_vector vec isr
root void isr(void)
{
}
int main()
{
    return 0;
}
