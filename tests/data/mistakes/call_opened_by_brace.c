// says: error 8: Missing character '('.
// A call's list opened by "{" and closed by ")": the "{" is read as the "(".
int f(int v) { return v + 1; }
int main()
{
    int k, p;
    p = 3;
    k = f{p);
    printf("%d\n", k);
    return 0;
}
