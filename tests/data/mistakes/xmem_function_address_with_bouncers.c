// says: error 10: Xmem function twice should be defined 'indirect'.
// kxcc: --bouncers
// Entered through root bouncers, an xmem function's address is no root entry a pointer can
// call.
xmem int twice(int a) { return a * 2; }
int main()
{
    int (*fp)(int);
    int r;
    fp = twice;
    r = fp(2);
    return r;
}
