/* Runs both instances of the indexed cofunction work in one waitfordone, then prints their
   results. */
int done;
int r, s;
int (*fp)();
cofunc int work[2](int a) { yield; return a + 1; }
int main()
{
    while (!done) { costate { waitfordone { r = work[0](4); s = work[1](5); } done = 1; } }
    printf("%d %d\n", r, s);
    return 0;
}
