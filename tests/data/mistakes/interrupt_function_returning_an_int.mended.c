// interrupt_function_returning_an_int.c with its mistake mended: it compiles with no message.
int k;
interrupt void isr(void) { k++; }
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
