// says: error 2: Illegal character '.' in macro identifier.
#define A.B 1
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
