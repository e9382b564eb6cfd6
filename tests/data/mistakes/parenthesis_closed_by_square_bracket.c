// says: error 7: ']' doesn't match open token on line 7.
int g;
int main()
{
    int k;
    k = 4;
    g = (k + 2] * 3;
    if (g > 10)
        g = 10;
    return g;
}
