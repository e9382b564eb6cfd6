// says: error 3: Cannot nest #pragma nowarn.
#pragma nowarn start
#pragma nowarn start
#pragma nowarn end
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
