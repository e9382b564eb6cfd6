// says: error 2: Illegal control character in macro body.
#define Q(a) a
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
