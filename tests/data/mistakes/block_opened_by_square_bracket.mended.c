// block_opened_by_square_bracket.c with its mistake mended: it compiles with no message.

int main()
{
    int p, b;
    p = 1;
    b = 0;
    if (p) {
        b = 2;
    }
    printf("%d\n", b);
    return 0;
}
