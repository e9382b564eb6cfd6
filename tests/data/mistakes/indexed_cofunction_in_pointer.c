// says: error 9: Cofunctions cannot be assigned to function pointers or accessed indirectly.
int done;
int r;
int (*fp)();
cofunc int work[2](int a) { yield; return a + 1; }
int main()
{
    while (!done) { costate { waitfordone { r = work[0](4); } done = 1; } }
    fp = work[1];
    printf("%d\n", r);
    return 0;
}
