// says: error 5: Cofunctions cannot be assigned to function pointers or accessed indirectly.
int done;
int r;
cofunc int work(int a) { yield; return a + 1; }
int (* const fp)(int) = work;
int main()
{
    while (!done) { costate { waitfordone { r = work(4); } done = 1; } }
    printf("%d\n", r);
    return 0;
}
