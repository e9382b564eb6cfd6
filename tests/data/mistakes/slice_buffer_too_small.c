// says: error 8: The slice context buffer of 8 bytes cannot hold its state block: it needs at least 19 bytes.
char b[8];
int g;
int main()
{
    int r;
    r = 0;
    slice(b, 8, 1) { g = 1; }
    return r;
}
