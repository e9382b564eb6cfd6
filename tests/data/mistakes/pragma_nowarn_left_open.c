// says: error 2: Unclosed #pragma nowarn.
#pragma nowarn start
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
