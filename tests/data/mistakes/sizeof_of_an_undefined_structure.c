// says: error 6: The size of struct nosuch cannot be determined.
int main()
{
    int r;
    r = 0;
    r = sizeof(struct nosuch);
    return r;
}
