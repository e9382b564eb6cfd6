// says: error 8: Insufficent free memory for declarations.
// The Z180's layout gives the data no top of its own to measure a common area from: the row
// is for the Vireon processors.
// cpu: 2000 3000
#begincommon
int flags;
char log[1000];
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
