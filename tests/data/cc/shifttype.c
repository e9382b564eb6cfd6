/* A shift has the type of its promoted left operand, whatever the type of its count: an int
   shifted by a long count is an int (0x4000 << 1L is -32768, then widened with its sign), it
   goes to printf as one int and its size is 2; an unsigned one shifts logically, an int
   arithmetically, also by an unsigned count; a long keeps its type by an int or char count.
   Every left width (char, unsigned char, int, unsigned, long, unsigned long) meets every count
   type, as a value, as a printf argument, in sizeof and in compound assignments. */
char c, c2;
unsigned char uc, uc2;
int i, i2, i3;
unsigned u, u2, u3;
long l, l2, l3;
unsigned long ul, ul2, ul3;
int n;
unsigned un;
unsigned char cn;
long ln;
unsigned long uln;
long r1, r2, r3, r4, r5, r6;
unsigned long q1, q2, q3;
int counts[7];
int k, pass;

void by_count(int count)
{
    n = count;
    un = count;
    cn = count;
    ln = count;
    uln = count;
    printf("%d:\n", count);

    /* values, widened to long by the assignment: an int result carries its sign */
    r1 = c << ln;
    r2 = uc >> uln;
    r3 = i << ln;
    r4 = i >> uln;
    r5 = u << ln;
    r6 = u >> ln;
    printf("%ld %ld %ld %ld %ld %ld\n", r1, r2, r3, r4, r5, r6);
    r1 = c << un;
    r2 = uc << cn;
    r3 = i << un;
    r4 = i >> un;
    r5 = i >> cn;
    r6 = u >> n;
    printf("%ld %ld %ld %ld %ld %ld\n", r1, r2, r3, r4, r5, r6);

    /* as arguments: an int or unsigned result is one word on the stack */
    printf("%d %d %d %d %u %u %d\n", c << ln, uc << uln, i << ln, i >> ln, u << uln, u >> ln,
           count);
    printf("%d %d %d %u %d\n", c >> uln, i >> uln, i << cn, u >> un, count);

    /* a long left keeps its type by every count */
    r1 = l << n;
    r2 = l >> cn;
    r3 = l >> un;
    q1 = ul << cn;
    q2 = ul >> n;
    q3 = ul >> ln;
    printf("%ld %ld %ld %lu %lu %lu\n", r1, r2, r3, q1, q2, q3);
    printf("%ld %ld %lu %lu %d\n", l << ln, l >> uln, ul << uln, ul >> un, count);

    /* compound assignments */
    c2 = c;
    c2 <<= ln;
    uc2 = uc;
    uc2 >>= uln;
    i2 = i;
    i2 <<= ln;
    i3 = i;
    i3 >>= uln;
    u2 = u;
    u2 <<= ln;
    u3 = u;
    u3 >>= un;
    printf("%d %d %d %d %u %u\n", c2, uc2, i2, i3, u2, u3);
    i2 = i;
    u2 = u;
    r1 = (i2 <<= ln);
    r2 = (u2 >>= uln);
    printf("%ld %ld %d %d\n", r1, r2, (i3 = i) >> ln, (c2 = c) << ln);
    l2 = l;
    l2 <<= cn;
    l3 = l;
    l3 >>= n;
    ul2 = ul;
    ul2 >>= un;
    ul3 = ul;
    ul3 <<= ln;
    printf("%ld %ld %lu %lu\n", l2, l3, ul2, ul3);
}

int main()
{
    counts[0] = 0;
    counts[1] = 1;
    counts[2] = 4;
    counts[3] = 9;
    counts[4] = 15;
    counts[5] = 17;
    counts[6] = 31;
    c = 200;
    uc = 129;
    u = 0xC000;
    ul = 0x80000001UL;
    for (pass = 0; pass < 2; pass++) {
        i = pass ? -300 : 0x4000;
        l = pass ? -70000L : 0x40000000L;
        printf("pass %d\n", pass);
        for (k = 0; k < 5; k++)
            by_count(counts[k]);
        /* counts beyond 16 only for the long lefts */
        for (k = 5; k < 7; k++) {
            ln = counts[k];
            n = counts[k];
            cn = counts[k];
            printf("%d: %ld %ld %lu %lu\n", counts[k], l << n, l >> ln, ul << cn, ul >> ln);
        }
    }

    /* folded at compile time (an int that overflows would keep its exact value there) */
    r1 = 0x2000 << 1L;
    r2 = (unsigned)0xC000 >> 2L;
    r3 = 40000u << 1L;
    r4 = -300 >> 2L;
    r5 = (unsigned char)200 << 2L;
    r6 = 0x40000000L << 1;
    printf("%ld %ld %ld %ld %ld %ld\n", r1, r2, r3, r4, r5, r6);
    printf("%d %u %u %d %d %d\n", 0x2000 << 1L, (unsigned)0xC000 >> 2L, 40000u << 1UL, -300 >> 2L,
           (unsigned char)200 << 2L, 5);

    /* sizes: the promoted left operand's */
    printf("%u %u %u %u %u %u %u %u\n", sizeof(c << ln), sizeof(uc >> 1L), sizeof(i << ln),
           sizeof(i << 1L), sizeof(u >> uln), sizeof(l << n), sizeof(ul >> cn),
           sizeof(0x4000 << 1L));
    printf("%u %u %u\n", sizeof(c2 <<= ln), sizeof(i2 >>= uln), sizeof(l2 <<= cn));
    return 0;
}
