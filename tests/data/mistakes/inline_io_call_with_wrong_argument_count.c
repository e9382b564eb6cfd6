// says: error 12: Wrong number of arguments to builtin inline function.
// kxcc: --project inline_io.kxp
// cpu: 2000 3000
// (the I/O built-ins name the Vireon's I/O registers, which the Z180 does not have)
// The inlined built-in is expanded for its own list of arguments: one too many is refused by
// the built-in alone, not again by the prototype's count.
char shadow;
int main()
{
    shadow = 0x10;
    WrPortI(0x30, &shadow, 1);
    WrPortI(0x30, &shadow, 1, 2);
    return 0;
}
