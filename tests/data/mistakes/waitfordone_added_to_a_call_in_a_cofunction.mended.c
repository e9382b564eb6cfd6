// waitfordone_added_to_a_call_in_a_cofunction.c with its mistake mended: it compiles with no message.


int total;
int base(void) { return 40; }
cofunc int part(int n)
{
    yield;
    return n;
}
cofunc int sum(int n)
{
    int done;
    done = waitfordone part(n);
    total = base() + done;
    return total;
}
int main()
{
    int r;
    r = 0;
    for (;;) {
        costate {
            waitfordone { r = sum(2); }
        }
        if (r)
            break;
    }
    return r - 41;
}
