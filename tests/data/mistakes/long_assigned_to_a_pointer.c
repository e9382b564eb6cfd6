// says: warning 8: Type mismatch: incompatible types int* and long used in expression.
int *p;
long l;
int main()
{
    int r;
    r = 0;
    p = l;
    r = p != 0;
    return r;
}
