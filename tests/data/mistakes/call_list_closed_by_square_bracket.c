// says: error 7: ']' doesn't match open token on line 7.
// A call's ")" written as "]": said once, and the call's list ends there.
int f(int a) { return a; }
int main()
{
    int x;
    x = f(1];
    printf("%d\n", x);
    return 0;
}
