// says: error 9: Unknown opcode for target CPU.
// The Z180 has no internal I/O space: the I/O attribute is the mistake there.
// cpu: z180
ioi char port @ 0x30;
int main()
{
    int r;
    r = 0;
    r = port;
    return r;
}
