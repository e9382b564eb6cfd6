// says: error 3: Memmap prefix 'root' for function f does not match previous prototype declaration.
xmem int f(void);
root int f(void) { return 1; }
int main()
{
    int r;
    r = 0;
    r = f();
    return r;
}
