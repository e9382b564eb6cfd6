// says: error 7: Missing character '('.
// A ")" where a switch's "(" stands, its own ")" behind it: read as the "(".
int main()
{
    int q;
    q = 2;
    switch )q) {
    case 1: q = 5; break;
    case 2: q = 7; break;
    }
    printf("%d\n", q);
    return 0;
}
