// says: error 2: Expects ';'.
int f(int a) int b;
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
