// says: error 8: Missing character '{'.
// A switch's block opened by "(" at the line's end, its cases below: the "(" stands for the
// block's "{", said once.
int main()
{
    int q;
    q = 2;
    switch (q) (
    case 1: q = 5; break;
    case 2: q = 7; break;
    }
    printf("%d\n", q);
    return 0;
}
