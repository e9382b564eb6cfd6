// says: warning 4: Memory mapping "root" for #asm function "f" does not match its prototype.
xmem int f(void);
#asm root
f::
    ld hl,1
    ret
#endasm
int main()
{
    int r;
    r = 0;
    r = f();
    return r;
}
