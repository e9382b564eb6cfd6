// says: error 8: Assignment to read-only variable not allowed.
struct S { int x; int a[3]; };
const struct S cts[2] = { { 1, { 2, 3, 4 } }, { 5, { 6, 7, 8 } } };
int main()
{
    int i;
    i = 1;
    cts[i].x = 9;
    printf("%d\n", cts[i].x);
    return 0;
}
