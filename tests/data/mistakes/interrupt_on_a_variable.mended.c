// interrupt_on_a_variable.c with its mistake mended: it compiles with no message.
int total;
int level;
int main()
{
    total = 1;
    return total - 1;
}
