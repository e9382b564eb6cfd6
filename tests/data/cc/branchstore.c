/* Stores through computed addresses (an index, a pointer, a member) whose value branches
   (?:, && and || on conditions of every width); the address waits while the value is made. */
struct S { int m; long n; } s, *ps;
long l, *pl, la[3], gl, lr;
int i, *pi, ia[3], r, g0;
char c, *pc, ca[3];
float fl, *pf, fa[3], gf;
int main()
{
    l = 100000L; pl = &l; gl = 70000L; i = 300; pi = &i; g0 = 0;
    c = 20; pc = &c; fl = 1.5; pf = &fl; gf = 0.5; ps = &s;
    la[i - 299] = (gl ? 5 : 6); printf("%ld ", la[1]);
    la[i - 298] = (gf ? l : 6); printf("%ld ", la[2]);
    *pl = (g0 || gl); printf("%ld ", l);
    ia[i - 299] = (gl ? i : 6); printf("%d ", ia[1]);
    *pi = (gf && gl) + 1; printf("%d ", i);
    ca[i - 1] = (gl ? c : 6); printf("%d ", ca[1]);
    *pc = (gl ? 9 : 6); printf("%d\n", c);
    fa[i - 1] = (gl ? fl : 6); printf("%f ", fa[1]);
    *pf = (g0 ? fl : gf); printf("%f ", fl);
    ps->n = (c && l); printf("%ld ", s.n);
    ps->m = (gl ? 77 : 6); printf("%d ", s.m);
    ca[i - 1] += (gl ? c : 6); printf("%d ", ca[1]);
    la[i] -= (gf ? 1 : 6); printf("%ld\n", la[2]);
    return 0;
}
