// says: error 9: Shadow register required for this operation.
// kxcc: --project inline_io.kxp
// cpu: 2000 3000
// (the I/O built-ins name the Vireon's I/O registers, which the Z180 does not have)
// An inlined bit write keeps the port's other bits in its shadow: a null shadow is refused.
char shadow;
int main()
{
    BitWrPortI(0x30, 0, 1, 2);
    return 0;
}
