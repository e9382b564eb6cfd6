// says: error 8: Missing character '('.
// An if without its '(': the condition ends where its expression ends, and the missing ')'
// says nothing more.
int main()
{
    int k;
    k = 4;
    if k > 3 k = 9;
    printf("%d\n", k);
    return 0;
}
