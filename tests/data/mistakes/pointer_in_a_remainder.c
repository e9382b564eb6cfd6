// says: warning 7: Pointers or references to variables cannot be used in this expression.
int i;
int *p;
int main()
{
    p = &i;
    i = p % 3;
    return 0;
}
