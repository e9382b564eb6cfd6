// says: error 6: Missing character ')'.
int main()
{
    int r;
    r = 0;
    r = (1 + 2;
    return r;
}
