// says: error 6: Comment open at end of file.
int main()
{
    int r;
    r = 0;
    r = 1; /* open
    return r;
}
