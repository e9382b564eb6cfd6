// says: error 6: ')' doesn't match open token on line 4.
// A function's "}" written as ")" in the column of its "{" closes the function.
int twice(int v)
{
    return v * 2;
)
int main()
{
    printf("%d\n", twice(3));
    return 0;
}
