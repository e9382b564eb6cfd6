// says: error 5: Keyword 'const' can only be used with globals and static locals.
// A function's result made const: said once at the header; the function returns its structure
// as written without the word, with nothing more said.
struct P { int x; };
const struct P f()
{
    struct P p;
    p.x = 1;
    return p;
}
int main()
{
    struct P q;
    q = f();
    printf("%d\n", q.x);
    return 0;
}
