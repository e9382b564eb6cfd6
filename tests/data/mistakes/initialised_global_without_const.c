// says: warning 2: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
int g = 5;
int main()
{
    int r;
    r = 0;
    r = g;
    return r;
}
