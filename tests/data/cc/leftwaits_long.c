/* A value computed into registers waits there while the right operand of its operator is
   compiled. It survives a right operand that branches (?:, && and || on conditions of every
   width) and one read through a pointer, whatever the operator: here for longs. */
long a, b, y, z, v, *p, **pp;
long r0, r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11;
int i, k;
char gc;
int gi0;
long gl, gl0;
float gf;

long h() { return a - b; }

#define RIGHTS(L, OP) \
    r0 = L OP (gl ? y : z); \
    r1 = L OP (gl0 ? y : z); \
    r2 = L OP (gf ? y : z); \
    r3 = L OP (gc && y); \
    r4 = L OP ((gi0 && y) + z); \
    r5 = L OP (gl0 || y); \
    r6 = L OP (gc || y); \
    r7 = L OP *p; \
    r8 = L OP **pp; \
    r9 = L OP (gi0 < gl ? *p : y); \
    r10 = L OP ((y < z) + 2); \
    r11 = L OP (!gl0 + z); \
    printf("%ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld\n", r0, r1, r2, r3, r4, r5, r6, r7, r8, \
           r9, r10, r11)

#define OPERATORS(L) \
    RIGHTS(L, *); RIGHTS(L, /); RIGHTS(L, %); RIGHTS(L, +); RIGHTS(L, -); RIGHTS(L, <<); \
    RIGHTS(L, >>); RIGHTS(L, <); RIGHTS(L, >); RIGHTS(L, <=); RIGHTS(L, >=); RIGHTS(L, ==); \
    RIGHTS(L, !=); RIGHTS(L, &); RIGHTS(L, ^); RIGHTS(L, |); RIGHTS(L, &&); RIGHTS(L, ||)

xmem void computed() { OPERATORS((a * b)); }
xmem void compared() { OPERATORS((i < k)); }
xmem void called() { OPERATORS(h()); }

int main()
{
    a = -100000L; b = 3; y = 65541L; z = 9; v = 123456L;
    p = &v; pp = &p; i = 1; k = 2;
    gc = 2; gi0 = 0; gl = 70000L; gl0 = 0; gf = 0.5;
    computed();
    compared();
    called();
    return 0;
}
