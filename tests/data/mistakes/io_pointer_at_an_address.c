// says: error 4: No IO address fixing for pointer types.
// The Z180 has no internal I/O space to give the I/O attribute.
// cpu: 2000 3000
ioi char *port @ 0x30;
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
