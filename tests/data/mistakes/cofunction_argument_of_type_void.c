// says: error 9: Passing parameter 1 of type void.
int done;
int k;
void nothing(void) { k = 1; }
cofunc int work(int n, int *p) { yield; return n + *p; }
int main()
{
    int r;
    while (!done) { costate { waitfordone { r = work(nothing(), &k); } done = 1; } }
    printf("%d\n", r);
    return 0;
}
