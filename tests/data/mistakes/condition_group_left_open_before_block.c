// says: error 8: ) is missing/expected.
// The condition's ")" missed before its block: said once, the block and the function close.
int a, b;
int main()
{
    a = 1;
    b = 2;
    if ((a < b) {
        a = 3;
    }
    printf("%d\n", a);
    return 0;
}
