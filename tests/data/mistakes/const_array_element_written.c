// says: error 6: Assignment to read-only variable not allowed.
const unsigned char t[5] = { 1, 2, 3, 4, 5 };
int main()
{
    int i;
    t[2] = 99;
    for (i = 0; i < 5; ++i)
        printf("%d ", t[i]);
    return 0;
}
