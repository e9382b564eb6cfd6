// yield_outside_a_costatement.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
    costate { yield; }
    return r;
}
