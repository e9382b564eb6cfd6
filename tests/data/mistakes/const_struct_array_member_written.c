// says: error 8: Assignment to read-only variable not allowed.
struct S { int x; int a[3]; };
const struct S ct = { 1, { 2, 3, 4 } };
int main()
{
    int i;
    i = 1;
    ct.a[i] = 9;
    printf("%d\n", ct.a[i]);
    return 0;
}
