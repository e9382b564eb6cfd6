// switch_block_opened_by_parenthesis.c with its mistake mended: it compiles with no message.
int main()
{
    int q;
    q = 2;
    switch (q) {
    case 1: q = 5; break;
    case 2: q = 7; break;
    }
    printf("%d\n", q);
    return 0;
}
