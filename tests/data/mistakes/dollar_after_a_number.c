// says: error 6: Invalid expression.
// A '$' begins a web variable's reference, never follows an operand: said once at it.
int g;
int main()
{
    g = 1$;
    printf("%d\n", g);
    return 0;
}
