/* Signed zeros of float arithmetic, each result shown by its bits: the four operators over
   zeros, non-zero values, underflowing ones and infinities of both signs; the forms with a
   constant 0 or 1 that could be taken without code; the same with an int operand; folded
   constants; negation, truth, the conversions to the integers and printf of -0. */

union bits { float f; unsigned long l; };

float values[8];
int ints[3];

unsigned long b(float v)
{
    union bits u;
    u.f = v;
    return u.l;
}

int main()
{
    int i, j, n;
    float a, c, t, nz;

    values[0] = 0.0;
    values[1] = -0.0;
    values[2] = 2.5;
    values[3] = -2.5;
    values[4] = 1e-30;
    values[5] = -1e-30;
    t = 1e38;
    values[6] = t * 10.0;
    values[7] = -values[6];
    ints[0] = 0;
    ints[1] = -3;
    ints[2] = 3;

    for (i = 0; i < 8; i++) {
        a = values[i];
        for (j = 0; j < 8; j++) {
            c = values[j];
            printf("%08lx %08lx: %08lx %08lx %08lx %08lx\n", b(a), b(c), b(a + c), b(a - c),
                   b(a * c), b(a / c));
        }
    }

    for (i = 0; i < 8; i++) {
        a = values[i];
        printf("%08lx +: %08lx %08lx %08lx %08lx %08lx %08lx\n", b(a), b(a + 0.0), b(0.0 + a),
               b(a + -0.0), b(a - 0.0), b(a - -0.0), b(0.0 - a));
        printf("%08lx *: %08lx %08lx %08lx %08lx %08lx %08lx\n", b(a), b(a * 0.0), b(0.0 * a),
               b(a * -0.0), b(a * 0), b(a * 1.0), b(-a));
        printf("%08lx /: %08lx %08lx %08lx", b(a), b(0.0 / a), b(-0.0 / a), b(a / 1.0));
        t = a;
        t *= 0.0;
        printf(" %08lx", b(t));
        t = a;
        t += 0.0;
        printf(" %08lx", b(t));
        t = 0.0;
        t /= a;
        printf(" %08lx\n", b(t));
    }

    for (i = 0; i < 3; i++) {
        n = ints[i];
        printf("%d: %08lx %08lx %08lx %08lx %08lx\n", n, b(n * 0.0), b(n * -0.0), b(n + -0.0),
               b(0.0 / n), b(n - -0.0));
    }

    printf("%08lx %08lx %08lx %08lx %08lx %08lx\n", b(-1.0 * 0.0), b(0.0 * -1.0),
           b(-0.0 * 2.0), b(-0.0 * -0.0), b(-0.0 / 2.0), b(0.0 / -2.0));
    printf("%08lx %08lx %08lx %08lx %08lx %08lx\n", b(-0.0 + -0.0), b(-0.0 + 0.0),
           b(0.0 + -0.0), b(-0.0 - 0.0), b(0.0 - 0.0), b(-0.0 - -0.0));
    printf("%08lx %08lx %08lx %08lx %08lx\n", b(2.0 - 2.0), b(-2.0 + 2.0), b(-(0.0)),
           b(1e-30 * -1e-30), b(-1e-30 / 1e30));

    nz = values[1];
    printf("%d %ld %u %lu %d\n", (int)nz, (long)nz, (unsigned)nz, (unsigned long)nz, (char)nz);
    a = -0.5;
    printf("%d %ld %u %lu %d\n", (int)a, (long)a, (unsigned)a, (unsigned long)a, (char)a);
    printf("%d %ld %u %lu\n", (int)-0.0, (long)-0.0, (unsigned)-0.0, (unsigned long)-0.0);
    printf("%d %d %d %d %d", nz ? 1 : 0, !nz, nz == 0.0, nz < values[0], nz == values[0]);
    if (nz)
        printf(" true\n");
    else
        printf(" false\n");
    printf("%f %.0f %.2f %f %f\n", nz, nz, nz, values[5], -0.0);
    return 0;
}
