// says: warning 7: Type mismatch: assigning a value of type 'int' to 'int*'.
int *p, k;
int main()
{
    int r;
    r = 0;
    p = 3;
    r = 1;
    return r;
}
