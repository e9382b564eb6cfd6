// says: error 6: Object too large for sizeof.
int main()
{
    int r;
    r = 0;
    r = sizeof(long[20000]);
    return r;
}
