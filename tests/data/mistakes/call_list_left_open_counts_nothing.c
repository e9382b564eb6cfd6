// says: error 7: ) is missing/expected.
// A list broken off at the ";" gives no count of its arguments to hold against the prototype.
int g(int a, int b) { return a + b; }
int x;
int main()
{
    x = g(g(1,2;
    printf("%d\n", x);
    return 0;
}
