// function_address_in_a_long_sum.c with its mistake mended: it compiles with no message.
int f(void) { return 1; }
long l;
int main()
{
    int r;
    r = 0;
    l = (long)f + 1;
    r = 1;
    return r;
}
