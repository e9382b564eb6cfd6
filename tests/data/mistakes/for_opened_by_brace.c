// says: error 7: Missing character '('.
// A bracket of the wrong kind where a for statement's "(" stands is read as it.
int main()
{
    int k, s;
    s = 0;
    for }k = 0; k < 4; k++)
        s = s + k;
    printf("%d\n", s);
    return 0;
}
