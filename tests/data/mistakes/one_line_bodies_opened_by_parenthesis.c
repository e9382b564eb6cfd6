// says: error 14: Missing character '{'.
// says: error 15: Missing character '{'.
// says: error 16: Missing character '{'.
// says: error 17: Missing character '{'.
// says: error 18: Missing character '{'.
// says: error 19: Missing character '{'.
// A construct's body whose "{" is written "(", its "}" on the same line: no expression is
// written so, and the "(" is read as the "{", said once for each body.
int g;
int main()
{
    int q, i;
    q = 1;
    switch (q) ( case 1: g = 2; break; default: g = 3; }
    while (q) ( q--; g++; }
    if (g == 3) ( g = 10; }
    if (g == 0) { g = 1; } else ( g = g * 2; }
    for (i = 0; i < 3; i++) ( g++; }
    do ( g++; } while (g < 30);
    printf("%d\n", g);
    return 0;
}
