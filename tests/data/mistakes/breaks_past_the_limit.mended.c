// breaks_past_the_limit.c with its mistake mended: it compiles with no message.
int g;
int main()
{
    int r;
    r = 0;
    while (r < 3) {
        if (g == 1) break;
        r++;
    }
    return r;
}
