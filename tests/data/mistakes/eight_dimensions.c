// says: error 2: Too many dimensions.
char m[2][2][2][2][2][2][2][2];
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
