// says: error 6: main must not be in xmem
// kxcc: --bouncers
// The start-up code calls main in root: entered through root bouncers, an xmem main has no
// root entry.
int count;
xmem int main()
{
    count = 1;
    return 0;
}
