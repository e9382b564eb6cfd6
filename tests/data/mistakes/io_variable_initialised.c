// says: error 4: No ititializers allowed with IO attribute.
// The Z180 has no internal I/O space to give the I/O attribute.
// cpu: 2000 3000
ioi char port = 5;
int main()
{
    int r;
    r = 0;
    r = port;
    return r;
}
