// says: error 8: Cannot compute size.
// A pointer to an array without dimension steps by a size nobody knows: one message for it.
int rows[2][3];
int main()
{
    int (*p)[];
    p = (int (*)[])rows;
    p++;
    return 0;
}
