// says: warning 2: #dorg is depricated. Use #rvarorg instead.
#dorg 0x1000
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
