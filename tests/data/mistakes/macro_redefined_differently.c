// says: warning 3: Invalid redefinition of macro 'Q'.
#define Q 1
#define Q 2
int main()
{
    int r;
    r = 0;
    r = Q;
    return r;
}
