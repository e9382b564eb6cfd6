// says: error 5: Assignment to read-only variable not allowed.
const unsigned char t[5] = { 1, 2, 3, 4, 5 };
int main()
{
    *(t + 1) = 40;
    printf("%d\n", t[1]);
    return 0;
}
