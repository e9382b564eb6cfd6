// says: error 7: Too many arguments in macro call.
#define ONE(a) (a)
int main()
{
    int r;
    r = 0;
    r = ONE(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    return r;
}
