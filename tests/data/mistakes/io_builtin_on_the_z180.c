// says: error 8: RdPortI uses the Vireon's internal or external I/O registers, which the Z180 does not have.
// The Vireon I/O registers are the mistake on the Z180 only.
// cpu: z180
int main()
{
    int r;
    r = 0;
    r = RdPortI(0x30);
    return r;
}
