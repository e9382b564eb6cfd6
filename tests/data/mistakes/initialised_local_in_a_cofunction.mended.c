// initialised_local_in_a_cofunction.c with its mistake mended: it compiles with no message.
#class static
cofunc int cf(int a)
{
    int k;
    k = 4;
    yield;
    return a + k;
}
int main()
{
    int r;
    r = 0;
    while (r == 0) {
        costate {
            waitfordone { r = cf(1); }
        }
    }
    printf("%d\n", r);
    return 0;
}
