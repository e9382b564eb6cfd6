// inline_io_call_with_wrong_argument_count.c with its mistake mended.
// kxcc: --project inline_io.kxp
// cpu: 2000 3000
// (the I/O built-ins name the Vireon's I/O registers, which the Z180 does not have)
char shadow;
int main()
{
    shadow = 0x10;
    WrPortI(0x30, &shadow, 1);
    WrPortI(0x30, &shadow, 2);
    return 0;
}
