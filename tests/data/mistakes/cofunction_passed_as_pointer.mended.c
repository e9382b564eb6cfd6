/* work(4) gives 5 under waitfordone; apply then calls twice through its pointer parameter, and the
   program prints 10. */
int done;
int r;
cofunc int work(int a) { yield; return a + 1; }
int apply(int (*f)(int), int v) { return f(v); }
int twice(int a) { return 2 * a; }
int main()
{
    while (!done) { costate { waitfordone { r = work(4); } done = 1; } }
    r = apply(twice, r);
    printf("%d\n", r);
    return 0;
}
