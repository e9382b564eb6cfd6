// says: warning 2: #corg is depricated. Use #rcodorg or #xcodorg instead.
#corg 0x1000
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
