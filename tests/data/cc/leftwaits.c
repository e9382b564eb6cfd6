/* A value computed into registers waits there while the right operand of its operator is
   compiled. It survives a right operand that branches (?:, && and || on conditions of every
   width) and one read through a pointer, whatever the operator and whatever the width: each
   width W (c_ char, i_ int, l_ long, f_ float) has its own operands and results. */
char c_a, c_b, c_y, c_z, c_v, *c_p, **c_pp, c_r[12];
int i_a, i_b, i_y, i_z, i_v, *i_p, **i_pp, i_r[12];
long l_a, l_b, l_y, l_z, l_v, *l_p, **l_pp, l_r[12];
float f_a, f_b, f_y, f_z, f_v, *f_p, **f_pp, f_r[12];
int i, k;
char gc;
int gi0;
long gl, gl0;
float gf;

char c_h() { return c_a - c_b; }
int i_h() { return i_a - i_b; }
long l_h() { return l_a - l_b; }
float f_h() { return f_a - f_b; }

#define C_LINE "%d %d %d %d %d %d %d %d %d %d %d %d\n"
#define I_LINE C_LINE
#define L_LINE "%ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld\n"
#define F_LINE "%f %f %f %f %f %f %f %f %f %f %f %f\n"

/* The twelve right operands of one operator OP after the left value L. */
#define RIGHTS(W, LINE, L, OP) \
    W##r[0] = L OP (gl ? W##y : W##z); \
    W##r[1] = L OP (gl0 ? W##y : W##z); \
    W##r[2] = L OP (gf ? W##y : W##z); \
    W##r[3] = L OP (gc && W##y); \
    W##r[4] = L OP ((gi0 && W##y) + W##z); \
    W##r[5] = L OP (gl0 || W##y); \
    W##r[6] = L OP (gc || W##y); \
    W##r[7] = L OP *W##p; \
    W##r[8] = L OP **W##pp; \
    W##r[9] = L OP (gi0 < gl ? *W##p : W##y); \
    W##r[10] = L OP ((W##y < W##z) + 2); \
    W##r[11] = L OP (!gl0 + W##z); \
    printf(LINE, W##r[0], W##r[1], W##r[2], W##r[3], W##r[4], W##r[5], W##r[6], W##r[7], \
           W##r[8], W##r[9], W##r[10], W##r[11])

#define INTEGRAL(W, LINE, L) \
    RIGHTS(W, LINE, L, *); RIGHTS(W, LINE, L, /); RIGHTS(W, LINE, L, %); \
    RIGHTS(W, LINE, L, +); RIGHTS(W, LINE, L, -); RIGHTS(W, LINE, L, <<); \
    RIGHTS(W, LINE, L, >>); RIGHTS(W, LINE, L, <); RIGHTS(W, LINE, L, >); \
    RIGHTS(W, LINE, L, <=); RIGHTS(W, LINE, L, >=); RIGHTS(W, LINE, L, ==); \
    RIGHTS(W, LINE, L, !=); RIGHTS(W, LINE, L, &); RIGHTS(W, LINE, L, ^); \
    RIGHTS(W, LINE, L, |); RIGHTS(W, LINE, L, &&); RIGHTS(W, LINE, L, ||)

#define FLOATING(W, LINE, L) \
    RIGHTS(W, LINE, L, *); RIGHTS(W, LINE, L, /); RIGHTS(W, LINE, L, +); \
    RIGHTS(W, LINE, L, -); RIGHTS(W, LINE, L, <); RIGHTS(W, LINE, L, >); \
    RIGHTS(W, LINE, L, <=); RIGHTS(W, LINE, L, >=); RIGHTS(W, LINE, L, ==); \
    RIGHTS(W, LINE, L, !=); RIGHTS(W, LINE, L, &&); RIGHTS(W, LINE, L, ||)

/* Per width: a computed left value, a comparison (an int) and a returned one. */
xmem void c_computed() { INTEGRAL(c_, C_LINE, (c_a ^ c_b)); }
xmem void c_compared() { INTEGRAL(c_, C_LINE, (i < k)); }
xmem void c_called() { INTEGRAL(c_, C_LINE, c_h()); }
xmem void i_computed() { INTEGRAL(i_, I_LINE, (i_a | i_b)); }
xmem void i_compared() { INTEGRAL(i_, I_LINE, (i < k)); }
xmem void i_called() { INTEGRAL(i_, I_LINE, i_h()); }
xmem void l_computed() { INTEGRAL(l_, L_LINE, (l_a * l_b)); }
xmem void l_compared() { INTEGRAL(l_, L_LINE, (i < k)); }
xmem void l_called() { INTEGRAL(l_, L_LINE, l_h()); }
xmem void f_computed() { FLOATING(f_, F_LINE, (f_a * f_b)); }
xmem void f_compared() { FLOATING(f_, F_LINE, (i < k)); }
xmem void f_called() { FLOATING(f_, F_LINE, f_h()); }

int main()
{
    c_a = 0xF0; c_b = 0x3C; c_y = 3; c_z = 5; c_v = 6; c_p = &c_v; c_pp = &c_p;
    i_a = -300; i_b = 7; i_y = 3; i_z = 5; i_v = 9; i_p = &i_v; i_pp = &i_p;
    l_a = -100000L; l_b = 3; l_y = 65541L; l_z = 9; l_v = 123456L; l_p = &l_v; l_pp = &l_p;
    f_a = 1.5; f_b = -2.25; f_y = 2.5; f_z = -0.5; f_v = 0.25; f_p = &f_v; f_pp = &f_p;
    i = 1; k = 2; gc = 2; gi0 = 0; gl = 70000L; gl0 = 0; gf = 0.5;
    c_computed(); c_compared(); c_called();
    i_computed(); i_compared(); i_called();
    l_computed(); l_compared(); l_called();
    f_computed(); f_compared(); f_called();
    return 0;
}
