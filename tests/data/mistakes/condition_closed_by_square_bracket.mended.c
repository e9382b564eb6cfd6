// condition_closed_by_square_bracket.c with its mistake mended: it compiles with no message.
int g;
int main()
{
    int k;
    k = 4;
    while (k < 10)
        k = k + 3;
    g = k;
    return g;
}
