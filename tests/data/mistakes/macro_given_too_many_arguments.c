// says: error 7: Wrong number of arguments in macro call.
#define ONE(a) (a)
int main()
{
    int r;
    r = 0;
    r = ONE(1, 2);
    return r;
}
