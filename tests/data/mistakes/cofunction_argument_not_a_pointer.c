// says: warning 9: Wrong modifier for parameter 2.
int done;
int k;
cofunc int work(int n, int *p) { yield; return n + *p; }
int main()
{
    int r;
    k = 2;
    while (!done) { costate { waitfordone { r = work(1, k); } done = 1; } }
    printf("%d\n", r);
    return 0;
}
