/* nothing is called on its own first, setting k to 1, so work(k, &k) returns 2. */
int done;
int k;
void nothing(void) { k = 1; }
cofunc int work(int n, int *p) { yield; return n + *p; }
int main()
{
    int r;
    nothing();
    while (!done) { costate { waitfordone { r = work(k, &k); } done = 1; } }
    printf("%d\n", r);
    return 0;
}
