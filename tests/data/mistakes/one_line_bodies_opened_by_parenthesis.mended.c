// one_line_bodies_opened_by_parenthesis.c with its mistakes mended: it compiles with no message.
int g;
int main()
{
    int q, i;
    q = 1;
    switch (q) { case 1: g = 2; break; default: g = 3; }
    while (q) { q--; g++; }
    if (g == 3) { g = 10; }
    if (g == 0) { g = 1; } else { g = g * 2; }
    for (i = 0; i < 3; i++) { g++; }
    do { g++; } while (g < 30);
    printf("%d\n", g);
    return 0;
}
