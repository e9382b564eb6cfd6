// says: error 10: Unmatched '{'.
// says: error 13: A block is open at the end of the input.
int g;
int main()
{
    g = 1;
    return 0;
}
void f(void)
{
    if (g) {
        g = 2;
}
