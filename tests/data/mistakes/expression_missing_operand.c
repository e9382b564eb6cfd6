// says: error 7: Invalid expression.
int a;
int main()
{
    int r;
    r = 0;
    r = a + ;
    return r;
}
