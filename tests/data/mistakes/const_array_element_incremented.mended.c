/* The const table is only read: t[0] + 1 prints 11. */
const int t[3] = { 10, 20, 30 };
int main()
{
    printf("%d\n", t[0] + 1);
    return 0;
}
