// says: error 6: Assignment to read-only variable not allowed.
struct S { int x; int a[3]; };
const struct S ct = { 1, { 2, 3, 4 } };
int main()
{
    *ct.a = 3;
    printf("%d\n", *ct.a);
    return 0;
}
