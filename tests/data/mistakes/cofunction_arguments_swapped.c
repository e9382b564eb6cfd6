// says: warning 14: Wrong type for parameter 2.
// says: warning 14: Wrong type for parameter 1.
int done;
long big;
char tag[4];
cofunc long work(long *lp, char *cp) { yield; return *lp + cp[0]; }
int main()
{
    long r;
    char *cp;
    long *lp;
    cp = tag;
    lp = &big;
    while (!done) { costate { waitfordone { r = work(cp, lp); } done = 1; } }
    printf("%ld\n", r);
    return 0;
}
