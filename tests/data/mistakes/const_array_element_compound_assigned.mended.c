/* The const table is only read: v takes t[1] plus 5 and prints 25. */
const int t[3] = { 10, 20, 30 };
int main()
{
    int v;
    v = t[1] + 5;
    printf("%d\n", v);
    return 0;
}
