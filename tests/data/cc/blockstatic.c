/* Initialised statics declared in inner blocks (an if and its else, a loop body, a bare block,
   a switch case, nested blocks): their data lies where control never runs into it, whether the
   constants have an origin of their own or go with the code, and they read as initialised. */
long g;
long *p;
int x;

int pick(int c)
{
    if (c) {
        static long *t[5] = {&g, &g, &g, &g, &g};
        p = t[4];
    } else {
        static int other[3] = {7, 8, 9};
        x = x + other[2];
    }
    return x;
}

long sum_rows()
{
    int i, j;
    long s;
    s = 0;
    for (i = 0; i < 2; i++) {
        static long t[2][3] = {{1L, 2L, 3L}, {40000L, 50000L, -60000L}};
        for (j = 0; j < 3; j++)
            s = s + t[i][j];
    }
    return s;
}

int counted(int n)
{
    int r;
    r = 0;
    while (n-- > 0) {
        static int step = 100;
        r = r + step;
    }
    return r;
}

int by_case(int k)
{
    switch (k) {
    case 1: {
        static char text[] = "one";
        return text[1];
    }
    default: {
        static float half = 0.5;
        return (int)(half * 10);
    }
    }
}

int main()
{
    x = 3;
    {
        static unsigned char t[2] = {0x18, 0x0E};
        x = x + t[1];
    }
    printf("%d\n", x);
    g = 123456L;
    pick(1);
    printf("%ld %d\n", *p, pick(0));
    printf("%ld\n", sum_rows());
    printf("%d %d\n", counted(3), counted(0));
    printf("%d %d\n", by_case(1), by_case(2));
    if (x > 0) {
        if (x > 1) {
            static const int deep[2] = {-5, 6};
            x = deep[0] * deep[1];
        }
    }
    printf("%d\n", x);
    return 0;
}
