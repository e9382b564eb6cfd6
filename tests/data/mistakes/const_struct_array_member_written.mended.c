/* ws is a non-const struct S, so ws.a[1] takes 9 and prints 9. */
struct S { int x; int a[3]; };
struct S ws;
int main()
{
    int i;
    i = 1;
    ws.a[i] = 9;
    printf("%d\n", ws.a[i]);
    return 0;
}
