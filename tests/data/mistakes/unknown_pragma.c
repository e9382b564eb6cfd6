// says: warning 2: unrecognized token 'frobnicate' ignored
#pragma frobnicate
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
