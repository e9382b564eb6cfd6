// says: error 8: The slice context buffer must be statically allocated.
int g;
int main()
{
    int r;
    char b[60];
    r = 0;
    slice(b, 60, 1) { g = 1; }
    return r;
}
