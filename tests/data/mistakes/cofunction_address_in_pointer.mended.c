/* Prints 5 from work(4) run under waitfordone; fp takes only plain's address, never the
   cofunction's. */
int done;
int r;
int (*fp)();
cofunc int work(int a) { yield; return a + 1; }
int plain(int a) { return a + 1; }
int main()
{
    while (!done) { costate { waitfordone { r = work(4); } done = 1; } }
    printf("%d\n", r);
    fp = &plain;
    return 0;
}
