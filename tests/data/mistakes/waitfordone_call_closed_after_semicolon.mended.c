// waitfordone_call_closed_after_semicolon.c with its mistake mended: it compiles with no message.

cofunc int cf(int a, long b)
{
    return a + (b > 1L);
}
int x;
int main()
{
    for (;;) {
        costate {
            waitfordone { x = cf(1, 2L); }
        }
        if (x)
            break;
    }
    printf("%d\n", x);
    return 0;
}
