// says: error 8: again previously defined.
int main()
{
    int r;
    r = 0;
again:
    r++;
again:
    if (r < 3)
        goto again;
    return r;
}
