// says: error 7: Invalid expression.
// A '$' between two operands: said once at it, the rest of the statement read over with it.
int main()
{
    int i;
    i = 3;
    i $ 1;
    printf("%d\n", i);
    return 0;
}
