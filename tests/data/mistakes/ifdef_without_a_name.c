// says: error 2: Invalid or missing macro identifier.
#ifdef
#endif
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
