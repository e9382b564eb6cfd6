// interrupt_routine_with_parameters.c with its mistake mended: it compiles with no message.
interrupt void isr(void) { }
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
