// says: warning 3: Use "* const" for constant pointers. For example, a constant pointer to type int is "int * const", not "const int *".
int x;
int *p = &x;
int main()
{
    int r;
    r = 0;
    r = *p;
    return r;
}
