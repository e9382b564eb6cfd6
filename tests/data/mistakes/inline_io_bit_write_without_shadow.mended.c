// inline_io_bit_write_without_shadow.c with its mistake mended.
// kxcc: --project inline_io.kxp
// cpu: 2000 3000
// (the I/O built-ins name the Vireon's I/O registers, which the Z180 does not have)
char shadow;
int main()
{
    BitWrPortI(0x30, &shadow, 1, 2);
    return 0;
}
