// says: error 8: Missing character '{'.
// No statement begins with "[": where a block's "{" stands it is read as it.
int main()
{
    int p, b;
    p = 1;
    b = 0;
    if (p) [
        b = 2;
    }
    printf("%d\n", b);
    return 0;
}
