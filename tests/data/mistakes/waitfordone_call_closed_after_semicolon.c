// says: error 12: ) is missing/expected.
// A waitfordone's call whose ")" stands behind its ";": the list is said left open, once.
cofunc int cf(int a, long b)
{
    return a + (b > 1L);
}
int x;
int main()
{
    for (;;) {
        costate {
            waitfordone { x = cf(1, 2L;) }
        }
        if (x)
            break;
    }
    printf("%d\n", x);
    return 0;
}
