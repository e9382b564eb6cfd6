// says: error 7: Invalid expression - need lvalue.
int a;
int main()
{
    int r;
    r = 0;
    1 = a;
    return r;
}
