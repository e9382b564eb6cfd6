// common_area_into_the_heap.c with its mistake mended: it compiles with no message.
// The common area holds what fits in the space kept at the top of the data.

#begincommon
int flags;
char log[100];
#endcommon
int main()
{
    int r;
    r = 0;
    flags = 1;
    log[0] = 2;
    r = flags + log[0];
    return r;
}
