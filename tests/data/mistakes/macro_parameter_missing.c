// says: error 2: Parameter name expected in macro definition.
#define ADD(a, ) (a)
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
