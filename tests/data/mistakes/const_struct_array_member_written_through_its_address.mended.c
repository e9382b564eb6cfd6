/* ct stays const and is only read: *ct.a is ct.a[0], which is 2, so it prints 3. */
struct S { int x; int a[3]; };
const struct S ct = { 1, { 2, 3, 4 } };
int main()
{
    printf("%d\n", *ct.a + 1);
    return 0;
}
