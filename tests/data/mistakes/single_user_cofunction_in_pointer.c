// says: error 9: Cofunctions cannot be assigned to function pointers or accessed indirectly.
int done;
int r;
int (*fp)();
scofunc int once(int a) { yield; return a * 2; }
int main()
{
    while (!done) { costate { waitfordone { r = once(4); } done = 1; } }
    fp = &once;
    printf("%d\n", r);
    return 0;
}
