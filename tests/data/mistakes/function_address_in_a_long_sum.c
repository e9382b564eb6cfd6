// says: warning 8: Arithmetic expressions cannot contain function addresses.
int f(void) { return 1; }
long l;
int main()
{
    int r;
    r = 0;
    l = (long)(f + 1);
    r = 1;
    return r;
}
