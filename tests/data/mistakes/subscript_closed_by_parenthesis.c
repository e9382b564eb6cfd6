// says: error 7: ')' doesn't match open token on line 7.
int t[3];
int main()
{
    int k;
    t[1] = 5;
    k = t[1) + 1;
    return k;
}
