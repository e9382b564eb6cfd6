// says: error 7: ) is missing/expected.
// A call's list left open at the ";" with a group open inside it: one message.
int f(int v) { return v + 1; }
int x;
int main()
{
    x = f((1;
    printf("%d\n", x);
    return 0;
}
