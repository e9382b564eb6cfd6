// says: error 7: Invalid expression.
// A '$' after a switch's value: said once at it; the cases stay the switch's.
int main()
{
    int i;
    i = 3;
    switch (i & 1$) {
    case 1: i = 5; break;
    }
    printf("%d\n", i);
    return 0;
}
