// says: error 2: Unmatched #pragma nowarn end.
#pragma nowarn end
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
