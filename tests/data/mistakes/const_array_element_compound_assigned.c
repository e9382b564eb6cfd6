// says: error 5: Assignment to read-only variable not allowed.
const int t[3] = { 10, 20, 30 };
int main()
{
    t[1] += 5;
    printf("%d\n", t[1]);
    return 0;
}
