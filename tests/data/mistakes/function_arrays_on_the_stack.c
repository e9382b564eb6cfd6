// says: warning 2: Function f takes 30000 bytes of automatics and arguments, more than the 4096-byte stack.
int f(void)
{
    char big[30000];
    big[0] = 1;
    return big[0];
}
int main()
{
    int r;
    r = 0;
    r = f();
    return r;
}
