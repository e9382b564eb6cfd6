// bodies_opened_by_parenthesis_at_line_end.c with its mistakes mended: it compiles with no message.
int g;
int main()
{
    int q, i;
    q = 2;
    while (q) {
        q--;
        g++;
    }
    if (g == 2) {
        g = 10;
    } else {
        g = 0;
    }
    for (i = 0; i < 3; i++) {
        g++;
    }
    do {
        g++;
    } while (g < 20);
    for (i = 0; i < 2; i++) {
        costate {
            g++;
            yield;
            g++;
        }
    }
    printf("%d\n", g);
    return 0;
}
