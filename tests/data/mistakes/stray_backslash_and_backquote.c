// says: error 10: Invalid expression.
// says: error 11: Invalid expression.
// says: error 12: Invalid expression.
// says: error 13: Invalid expression.
// "\" and "`" begin no C token: between operands, where a statement begins or after the last
// one of a block, each is said once where it stands and read over with it.
int main()
{
    int r;
    r = 1 \ + 2;
    r = r ` 2;
    if (r) \ r = r + 1;
    { r = r + 2; ` }
    printf("%d\n", r);
    return 0;
}
