// parenthesis_closed_by_square_bracket.c with its mistake mended: it compiles with no message.
int g;
int main()
{
    int k;
    k = 4;
    g = (k + 2) * 3;
    if (g > 10)
        g = 10;
    return g;
}
