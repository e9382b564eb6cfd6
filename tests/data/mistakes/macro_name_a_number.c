// says: error 2: Illegal symbol name '3X'.
#define 3X 1
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
