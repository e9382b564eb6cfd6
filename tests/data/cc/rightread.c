/* A computed left value of every width beside a right operand read through a pointer (also
   through two, or at an offset), beside an indexed element or a call argument chosen by ?:,
   a comparison or a logical not; compound assignments whose right operand branches. */
long a, b, *p, **pp, lr, la[3];
unsigned long ua, ub, *up, ur;
float fa, fb, *fp, fr;
int i, k, r, ia[4], *ip, g, g0;
char c1, c2, cr;

long hl() { return a + 1; }
int f(int x) { return x * 10; }

int main()
{
    b = 1; p = &b; pp = &p; a = 5; la[0] = 100; la[1] = 200; la[2] = 300;
    ua = 0x80000001UL; ub = 3; up = &ub; fa = 1.5; fb = 0.25; fp = &fb;
    i = 1; k = 2; ia[0] = 10; ia[1] = 20; ia[2] = 30; ia[3] = 40; ip = ia;
    g = 1; g0 = 0; c1 = 5; c2 = 9;
    lr = hl() + *p; printf("%ld ", lr);
    lr = (a | 2) * *p; printf("%ld ", lr);
    r = (a | 2) == *p; printf("%d ", r);
    lr = (a | 2) - *(p + 0); printf("%ld ", lr);
    lr = (a | 2) - **pp; printf("%ld\n", lr);
    ur = (ua | 2) + *up; printf("%lu ", ur);
    fr = (fa * 2) - *fp; printf("%f\n", fr);
    r = (i < k) + ia[g ? 2 : 1]; printf("%d ", r);
    r = (i < k) + f(g ? 2 : 1); printf("%d ", r);
    r = (i < k) + (c1 < c2); printf("%d ", r);
    r = (i < k) + !a; printf("%d ", r);
    r = (i + k) * (a < *p); printf("%d\n", r);
    r = 5; r += (a ? 3 : 4); printf("%d ", r);
    lr = 7; lr -= (g0 || a); printf("%ld ", lr);
    la[g] += (a ? la[2] : 1); printf("%ld ", la[1]);
    *ip += (g && a); printf("%d ", ia[0]);
    cr = (c1 ^ c2) + (a ? c1 : c2); printf("%d\n", cr);
    lr = la[(i < k) + (g ? 0 : 1)]; printf("%ld ", lr);
    lr = (a * 3) + la[g ? 2 : 0]; printf("%ld ", lr);
    lr = (a * 3) + (*p ? la[2] : 0) + (g0 ? 1 : *p); printf("%ld\n", lr);
    return 0;
}
