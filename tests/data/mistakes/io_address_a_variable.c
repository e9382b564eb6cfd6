// says: error 5: Only constant values allowed for IO addresses.
// The Z180 has no internal I/O space to give the I/O attribute.
// cpu: 2000 3000
int n;
ioi char port @ n;
int main()
{
    int r;
    r = 0;
    r = port;
    return r;
}
