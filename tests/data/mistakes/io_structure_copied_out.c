// says: error 10: IO transfer for destination only.
// The Z180 has no internal I/O space to give the I/O attribute.
// cpu: 2000 3000
struct S { char a, b; } s;
ioi struct S port @ 0x30;
int main()
{
    int r;
    r = 0;
    s = port;
    return r;
}
