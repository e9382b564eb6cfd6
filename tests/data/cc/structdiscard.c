/* A structure a call returns and the program throws away releases exactly what the call
   reserved for it, whatever its size and wherever the call stands. */
struct S1 { unsigned char a; };
struct S2 { unsigned char a, b; };
struct S3 { unsigned char a, b, c; };
struct S5 { long l; unsigned char c; };
struct S1 g1, s1;
struct S2 g2;
struct S3 g3, s3;
struct S5 g5;
int k;

struct S1 f1(void) { g1.a = g1.a + 1; return g1; }
struct S2 f2(void) { g2.b = g2.b + 1; return g2; }
struct S3 f3(void) { g3.c = g3.c + 1; return g3; }
struct S5 f5(void) { g5.c = g5.c + 1; return g5; }

/* Reads a member of each structure argument and the int between them, so the result s.a * 100 + n
   + t.c depends on all three. */
int take(struct S1 s, int n, struct S3 t) { return s.a * 100 + n + t.c; }

void loops(void)
{
    int i;
    /* f1 runs after each i++ and its result is dropped; i leaves the loop at 3. */
    for (i = 0; i < 3; f1()) i++;
    k = i;
    /* f3 runs once before the test, then again with f5 after each pass; i goes from 3 to 5, so k
       becomes 3 + 5 = 8. */
    for (f3(); i < 5; f3(), f5()) i++;
    k = k + i;
}

xmem void far(void)
{
    int i;
    for (i = 0; i < 2; f1()) i++;
    f5();
}

int main(void)
{
    int local;
    /* local is printed both before and after all the discarded results, so its value 7 must come
       through unchanged. */
    local = 7;
    g1.a = 40; g2.b = 10; g3.c = 20; g5.c = 30;
    f1();
    f2();
    f3();
    f5();
    printf("%d %d %d %d %d\n", g1.a, g2.b, g3.c, g5.c, local);
    f1(), k = 3;
    printf("%d ", k);
    k = f1().a;
    printf("%d ", k);
    /* With this call g1.a has been bumped from 41 three times to 44, so yes is printed. */
    if (f1().a == 44)
        printf("yes ");
    (void)f1();
    (void)f3();
    k = f3().c;
    printf("%d %d ", k, g1.a);
    s1 = f1();
    s3 = f3();
    printf("%d %d\n", s1.a, s3.c);
    printf("%d ", take(f1(), 5, f3()));
    printf("%d\n", take(g1, 1, g3));
    loops();
    far();
    printf("%d %d %d %d %d\n", k, g1.a, g3.c, g5.c, local);
    return 0;
}
