// says: error 7: ']' doesn't match open token on line 7.
int g;
int main()
{
    int k;
    k = 4;
    while (k < 10]
        k = k + 3;
    g = k;
    return g;
}
