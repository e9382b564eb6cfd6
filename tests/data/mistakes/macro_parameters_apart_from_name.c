// says: error 6: SQ takes no arguments: the blank between its name and '(' in its #define made the list part of its body.
#define SQ (x) ((x)*(x))
int main()
{
    int y;
    y = SQ(3);
    printf("%d\n", y);
    return 0;
}
