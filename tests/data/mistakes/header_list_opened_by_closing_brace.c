// says: error 3: Missing character '('.
// A header's list opened by "}": said once, and read as the "(" it stands for.
int f}int a, int b)
{
    return a + b;
}
int main()
{
    printf("%d\n", f(1, 2));
    return 0;
}
