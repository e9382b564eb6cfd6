// says: error 13: Missing character '['.
// An indexed cofunction's index opened by "{" is read as its "[".
cofunc int acc[2](int a)
{
    return a + 1;
}
int main()
{
    int c;
    c = 0;
    for (;;) {
        costate {
            waitfordone { c = acc{0](10); }
        }
        if (c)
            break;
    }
    printf("%d\n", c);
    return 0;
}
