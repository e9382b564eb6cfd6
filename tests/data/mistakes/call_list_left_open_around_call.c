// says: error 8: ) is missing/expected.
// A call's list left open at the ";" with a call open inside it: one message.
int f(int v) { return v + 1; }
int g(int a, int b) { return a + b; }
int x;
int main()
{
    x = f(g(1,2;
    printf("%d\n", x);
    return 0;
}
