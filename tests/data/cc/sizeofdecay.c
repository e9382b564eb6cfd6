/* "sizeof" of an array in an arithmetic expression is the size of a pointer, whichever side
   the array stands on; the array itself, an element and a pointer difference keep theirs. */
int ia[5];
long la[3][4];
char ca[10];

int main()
{
    int *q;
    printf("%d %d %d %d\n", sizeof(ia + 1), sizeof(1 + ia), sizeof(ia - 1), sizeof(&ia[0] + 1));
    printf("%d %d %d\n", sizeof(la + 1), sizeof(*(la + 1)), sizeof(la[1] + 2));
    printf("%d %d %d %d\n", sizeof(ia), sizeof(la), sizeof(ca + 0), sizeof(ia[1] + 1));
    q = ia;
    printf("%d %d\n", sizeof(q + 1), sizeof((ia + 3) - ia));
    printf("%d\n", (int)((ia + 3) - ia));
    return 0;
}
