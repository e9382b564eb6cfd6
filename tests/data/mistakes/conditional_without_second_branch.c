// says: error 7: Invalid expression.
// A conditional's branch left out before its ':' is said once where it is missing.
int main()
{
    int sum;
    sum = 4;
    sum = sum > 3 ? : 2;
    printf("%d\n", sum);
    return 0;
}
