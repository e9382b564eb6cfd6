// says: error 7: ' is missing/expected.
int f(int v) { return 1; }
int after(void);
int x;
int main()
{
    x = f(');
    printf("%d\n", x + after());
    return 0;
}
int after(void) { return 1; }
