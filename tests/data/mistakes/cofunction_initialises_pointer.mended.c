/* The const pointer fp is initialised with the plain function twice, so the program prints 5 10. */
int done;
int r;
cofunc int work(int a) { yield; return a + 1; }
int twice(int a) { return 2 * a; }
int (* const fp)(int) = twice;
int main()
{
    while (!done) { costate { waitfordone { r = work(4); } done = 1; } }
    printf("%d %d\n", r, fp(r));
    return 0;
}
