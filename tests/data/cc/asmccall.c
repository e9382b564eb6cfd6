/* C statements inside "#asm" that call functions placed in extended memory: from a root
   function and from an xmem one, with int and long arguments and results, one call used as
   the argument of another, and the plain C call beside them for comparison. */
xmem int triple(int v) { return v * 3; }
xmem long widen(long a, int b) { return a * 10L + b; }
root int plus(int v) { return v + 1; }

int h, k;
long w;

root void from_root()
{
#asm
    c h = triple(5);
    c w = widen(-12345L, 7);
    c k = plus(triple(h));
#endasm
}

xmem void from_xmem()
{
    int local;
    local = 4;
#asm
    c h = triple(local) + triple(2);
    c w = widen(w, h);
#endasm
}

int main()
{
    h = 0;
    from_root();
    printf("%d %ld %d %d\n", h, w, k, triple(5));
    from_xmem();
    printf("%d %ld\n", h, w);
    return 0;
}
