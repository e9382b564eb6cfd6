/* Long-call functions: defined before and after their calls, with int and long parameters and
   results, recursive, called from root and from xmem code, through pointers, under
   "#memmap xmem" and with "root" written. Each lies in xmem behind its root entry stub and is
   called through it, as an xmem function is. */
__lcall__ int fwd(int a, long b);
__lcall__ long lmul(long a, int b) { return a * b; }
__lcall__ int fact(int n)
{
    if (n <= 1)
        return 1;
    return n * fact(n - 1);
}
xmem int viax(int a) { return fwd(a, 100000L) + 1; }

int (*fp)(int);
long (*lp)(long, int);

#memmap xmem
__lcall__ int inx(int a) { return a - 3; }
#memmap root
root __lcall__ int inr(int a) { return a * 5; }

struct two { int a; long b; };
__lcall__ struct two mk(int a, long b)
{
    struct two t;
    t.a = a + 1;
    t.b = b * 2L;
    return t;
}

int main()
{
    struct two t;
    printf("%ld %d %d\n", lmul(-70000L, 3), fact(7), viax(4));
    fp = fact;
    lp = lmul;
    printf("%d %ld %d %d\n", (*fp)(5), (*lp)(12345L, -2), inx(10), inr(3));
    t = mk(9, -40000L);
    printf("%d %ld %d\n", t.a, t.b, fwd(-3, 2500L));
    return 0;
}

__lcall__ int fwd(int a, long b) { return a + (int)(b / 1000L); }
