// says: error 2: Unrecognized option "sideways" for #pragma nowarn.
#pragma nowarn sideways
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
