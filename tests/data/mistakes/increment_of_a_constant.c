// says: error 7: Invalid expression - need lvalue.
// A constant stepped is no place: that one mistake, not also a read-only one.
int main()
{
    int x;
    x = 1;
    5++;
    printf("%d\n", x);
    return 0;
}
